// What a game keeps in stored settings, each value declared as what it is, so that it can only
// be written the way it joins what other sessions (or a file read late) hold:
//
//   Wallet      money or coins: Add earnings, Spend a price; no total is ever written over it
//   Record<T>   a best: KeepBest keeps the better of the stored value and ours
//   Unlock      something bought: TurnOn, and it never goes off again
//   Choice<T>   what the player chose last: Choose replaces it
//
// A declaration is its key and nothing more, cheap to make where it is used; each game declares
// its values once, in its stored-values header (`shooter/vex_stored.h`, ...), keeping the key
// names and types the stored files already hold. Writes that belong together (a price, the
// unlock it pays for and the choice it brings) go in one Settings::Transaction.
#pragma once

#include <string>

#include "platform/storage/setting_value.h"

namespace Platform {

class Wallet {
public:
    explicit Wallet(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }

    // The amount held (`whenAbsent` before anything is stored). A stored amount below 0 is no
    // amount a wallet can hold: it counts as 0, with a warning.
    int Balance(int whenAbsent = 0) const;
    // Adds what a game earned; an amount below 0 adds nothing.
    void Add(int earned) const;
    // Takes `price` off if the wallet holds it (as the file holds it now), and says whether it did.
    bool Spend(int price, int whenAbsent = 0) const;

private:
    // Adds `delta` to the stored amount, first lifting one below 0 to 0.
    void Change(int delta, int whenAbsent) const;
    std::string key_;
};

// A record of ints or floats: a best score, an upgrade level.
template <class T>
class Record {
public:
    explicit Record(std::string key, Better better = Better::Larger) : key_(std::move(key)), better_(better) {}
    const std::string& key() const { return key_; }

    // The stored record, or `whenAbsent`.
    T Best(T whenAbsent = T()) const;
    bool IsStored() const;
    // Keeps the better of the stored record and `value`.
    void KeepBest(T value) const;
    // Puts `value` in place where nothing is stored yet; a stored record found later wins.
    void Seed(T value) const;
    // Writes `value` over a stored value that no record can hold (damage to the store); only
    // for that, since it replaces a better record too.
    void Repair(T value) const;

private:
    std::string key_;
    Better better_;
};

// A lock state: 0 or less is locked, above 0 unlocked (stored as an int).
class Unlock {
public:
    explicit Unlock(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }

    // The stored lock state, or `whenAbsent`.
    int State(int whenAbsent) const;
    // Unlocks for good: a stored state above 0 stays as it is.
    void TurnOn() const;

private:
    std::string key_;
};

// A choice of ints, floats or strings: the stage shown, the unit played, the volume.
template <class T>
class Choice {
public:
    explicit Choice(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }

    // The stored choice, or `whenAbsent`.
    T Get(const T& whenAbsent) const;
    bool IsMade() const;
    void Choose(const T& value) const;
    // Forgets the choice (a request taken once).
    void Clear() const;

private:
    std::string key_;
};

extern template class Record<int>;
extern template class Record<float>;
extern template class Choice<int>;
extern template class Choice<float>;
extern template class Choice<std::string>;

}  // namespace Platform

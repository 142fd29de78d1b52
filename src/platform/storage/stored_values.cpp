/*
 * Turns each kind of stored value into the one store write that joins safely with other sessions:
 * sums for wallets, better-of for records and unlocks, replacement for choices. Nothing is cached
 * here, so reads and writes go through the shared settings store by key. Write results from the
 * store are dropped, since a refused write stays pending there.
 */
#include "platform/storage/stored_values.h"

#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/storage/settings.h"

namespace Platform {

int Wallet::Balance(int whenAbsent) const {
    const int held = Settings::GetInt(key_, whenAbsent);
    if (held >= 0) return held;
    Log::Warning("Stored \"" + key_ + "\" holds " + std::to_string(held) + ", less than nothing; counting it as 0");
    return 0;
}

// Sends a difference, not a total, so changes by other sessions survive. A negative amount is
// lifted within the same addition: with -30 held and a delta of 50, it adds 30 + 50 = 80, leaving
// 50.
void Wallet::Change(int delta, int whenAbsent) const {
    const int held = Settings::GetInt(key_, whenAbsent);
    Settings::Store().AddInt(key_, SaturatingAdd(held < 0 ? SaturatingSub(0, held) : 0, delta), whenAbsent);
}

void Wallet::Add(int earned) const {
    if (earned > 0) Change(earned, 0);
}

bool Wallet::Spend(int price, int whenAbsent) const {
    // What the wallet holds now: another session may have spent (or earned) since this one read it.
    Settings::Store().Reread(key_);
    // A negative price is refused because subtracting it would add money.
    if (price < 0 || Balance(whenAbsent) < price) return false;
    Change(SaturatingSub(0, price), whenAbsent);
    return true;
}

template <class T>
T Record<T>::Best(T whenAbsent) const {
    if constexpr (std::is_same_v<T, int>) return Settings::GetInt(key_, whenAbsent);
    else return Settings::GetFloat(key_, whenAbsent);
}

// True for a value of any type, so Best can still return its fallback when the type differs.
template <class T>
bool Record<T>::IsStored() const {
    return Settings::HasKey(key_);
}

template <class T>
void Record<T>::KeepBest(T value) const {
    Settings::Store().KeepBetter(key_, value, better_);
}

template <class T>
void Record<T>::Seed(T value) const {
    if constexpr (std::is_same_v<T, int>) Settings::Store().SeedInt(key_, value);
    else Settings::Store().SeedFloat(key_, value);
}

template <class T>
void Record<T>::Repair(T value) const {
    if constexpr (std::is_same_v<T, int>) Settings::Store().SetInt(key_, value);
    else Settings::Store().SetFloat(key_, value);
}

int Unlock::State(int whenAbsent) const {
    return Settings::GetInt(key_, whenAbsent);
}

void Unlock::TurnOn() const {
    // A stored 0 or -1 becomes 1, while 3 stays 3.
    Settings::Store().RaiseInt(key_, 1);
}

template <class T>
T Choice<T>::Get(const T& whenAbsent) const {
    if constexpr (std::is_same_v<T, int>) return Settings::GetInt(key_, whenAbsent);
    else if constexpr (std::is_same_v<T, float>) return Settings::GetFloat(key_, whenAbsent);
    else return Settings::GetString(key_, whenAbsent);
}

template <class T>
bool Choice<T>::IsMade() const {
    return Settings::HasKey(key_);
}

template <class T>
void Choice<T>::Choose(const T& value) const {
    if constexpr (std::is_same_v<T, int>) Settings::Store().SetInt(key_, value);
    else if constexpr (std::is_same_v<T, float>) Settings::Store().SetFloat(key_, value);
    else Settings::Store().SetString(key_, value);
}

template <class T>
void Choice<T>::Clear() const {
    Settings::Store().DeleteKey(key_);
}

// The template bodies live in this source file, so a new value type needs its own line here to
// link.
template class Record<int>;
template class Record<float>;
template class Choice<int>;
template class Choice<float>;
template class Choice<std::string>;

}  // namespace Platform

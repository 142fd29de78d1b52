// A candidate of the fair random picker: a chance in units of its divisor, and the adjustment the
// picker has made to it so far. Passed over, the candidate gains `Increment`; picked, it loses
// `Divisor` (its quotient falls by one). The adjustment is the picker's memory: it is not part of
// the scene, so a copied candidate starts afresh.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace FairRandom {

class Data : public Platform::Component {
    POCKET_COMPONENT(Data)
public:
    std::string ID;
    float Chances = 0;
    float Divisor = 0;   // must not be 0
    float Increment = 0;
    float _currentIncrement = 0;

    Data() = default;
    Data(const Data& other);

    void Init() { _currentIncrement = 0; }
    float CurrentChances() const { return Chances + _currentIncrement; }
    // The probability of a pick in one pass (1 or more: certain, 0 or less: never). Call only
    // with a valid divisor (ValidateDivisor).
    float GetQuotient() const { return CurrentChances() / Divisor; }
    void ResetChances() { _currentIncrement = 0; }
    void IncrementChances() { _currentIncrement += Increment; }
    void IsPicked() { _currentIncrement -= Divisor; }
    // Orders by base quotient (Chances / Divisor; the adjustment plays no part): negative, 0 or
    // positive. An invalid divisor on either side writes its error and compares equal.
    int CompareTo(const Data& that) const;

    // The error "Divisor for item <ID> is invalid" when `data`'s divisor is 0 (its magnitude is
    // below the smallest positive float), else empty.
    static std::string ValidateDivisor(const Data& data);

    static void Describe(Platform::ClassBuilder<Data>& b) {
        b.Field("ID", &Data::ID);
        b.Field("Chances", &Data::Chances);
        b.Field("Divisor", &Data::Divisor);
        b.Field("Increment", &Data::Increment);
        b.Field("_currentIncrement", &Data::_currentIncrement);
        b.Op("Init", &Data::Init);
        b.Op("ResetChances", &Data::ResetChances);
        b.Op("IncrementChances", &Data::IncrementChances);
        b.Op("IsPicked", &Data::IsPicked);
    }
};

}  // namespace FairRandom

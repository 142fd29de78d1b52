// Whole-number arithmetic that stops at the ends of its type instead of overflowing, and float
// to int conversion that gives the nearest value the int can hold. Scores, money, kill counts
// and health are changed by outside input (named messages, stored settings), so a large change
// pins them at the limit instead of wrapping round or invoking undefined behaviour.
#pragma once

#include <cmath>
#include <limits>

namespace Platform {

// `v` truncated toward zero and held to the range of the whole-number type I; NaN gives 0.
template <class I>
I SaturateTo(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = double(std::numeric_limits<I>::min());
    // The largest value as a double rounds up past it for 64-bit types; compare with >=.
    constexpr double hi = double(std::numeric_limits<I>::max());
    if (v <= lo) return std::numeric_limits<I>::min();
    if (v >= hi) return std::numeric_limits<I>::max();
    return I(std::trunc(v));
}
inline int SaturateToInt(double v) { return SaturateTo<int>(v); }

// a + b, held to int's range.
inline int SaturatingAdd(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// a - b, held to int's range.
inline int SaturatingSub(int a, int b) {
    int diff;
    if (!__builtin_sub_overflow(a, b, &diff)) return diff;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// `v` held to the finite floats: infinities become the largest float of their sign, NaN gives
// `nanValue`. Keeps a running total (a score) usable after an absurd addition.
inline float FiniteFloat(double v, float nanValue = 0) {
    if (std::isnan(v)) return nanValue;
    constexpr double hi = double(std::numeric_limits<float>::max());
    if (v >= hi) return std::numeric_limits<float>::max();
    if (v <= -hi) return -std::numeric_limits<float>::max();
    return float(v);
}

// A double narrowed to float the way IEEE arithmetic rounds it: beyond float's range it becomes
// an infinity of the same sign (a plain cast there is undefined behaviour).
inline float NarrowToFloat(double v) {
    constexpr double hi = double(std::numeric_limits<float>::max());
    if (v > hi) return std::numeric_limits<float>::infinity();
    if (v < -hi) return -std::numeric_limits<float>::infinity();
    return float(v);
}

}  // namespace Platform

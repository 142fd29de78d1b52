/*
 * Converts floating-point numbers to and from text through the C library's snprintf and strtod
 * family, and compiles to nothing where `__cpp_lib_to_chars` is defined. Writing works by trial:
 * the value is printed with rising precision until the text reads back equal, then Copy does the
 * bounds check. Reading screens the first characters, then lets the C parser work on a terminated
 * copy and maps its stop position back to the caller's range.
 */
#include "platform/core/std_compat.h"

#if !defined(__cpp_lib_to_chars)

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Platform::StdCompat {
namespace {

// Parses at T's own width, since reading a float through double would round twice and could give a
// neighbouring float.
template <class T>
T Parse(const char* text) {
    if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

std::to_chars_result Copy(char* first, char* last, std::string_view text) {
    // Checked before any write, so a buffer that is too small stays untouched; no terminator is
    // added on success.
    if (text.size() > std::size_t(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf");
    if (value == 0) return Copy(first, last, std::signbit(value) ? "-0" : "0");
    // 9 and 17 significant digits identify any float or double, so the loop need not test that
    // last precision.
    constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
    char sci[64];
    int digits = 1;
    for (; digits < kMaxDigits; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(value));
        if (Parse<T>(sci) == value) break;
    }
    // Needed when the loop runs out, as the text for kMaxDigits has not been printed yet.
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(value));
    // The same digits in fixed notation: as many decimals as lie below the leading digit.
    const char* e = std::strchr(sci, 'e');
    const int exponent = std::atoi(e + 1);
    // For 0.1f, one digit and exponent -1 give one decimal: "0.1" beats "1e-01". For 100000 the
    // fixed text has 6 characters, so "1e+05" wins.
    const int decimals = std::max(0, digits - 1 - exponent);
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, double(value));
    const std::string_view f(fixed), s(sci);
    return Copy(first, last, f.size() <= s.size() ? f : s);
}

template <class T>
std::from_chars_result ParseChars(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod would also skip leading spaces and take a '+', so the start is screened here.
    const bool digit = p != last && ((*p >= '0' && *p <= '9') || *p == '.');
    const bool word = p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!digit && !word) return {first, std::errc::invalid_argument};
    char text[128];
    std::size_t n = std::min<std::size_t>(std::size_t(last - first), sizeof text - 1);
    std::memcpy(text, first, n);
    text[n] = 0;
    // std::from_chars reads no hexadecimal: "0x1" is the number 0 followed by "x1".
    if (digit && p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) text[p + 1 - first] = 0;
    char* end = nullptr;
    // strtod leaves errno alone on success, so a stale ERANGE would reject a good number.
    errno = 0;
    const T parsed = std::is_same_v<T, float> ? T(std::strtof(text, &end)) : T(std::strtod(text, &end));
    if (end == text) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text);
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, float value) { return Shortest(first, last, value); }
std::to_chars_result to_chars(char* first, char* last, double value) { return Shortest(first, last, value); }

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format) {
    if (!std::isfinite(value)) return Shortest(first, last, value);
    char fixed[400];
    // The smallest double is about 4.9e-324, so 324 decimals may be needed; 0.25 stops at two.
    for (int decimals = 0; decimals < 330; ++decimals) {
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, value);
        if (std::strtod(fixed, nullptr) == value) break;
    }
    return Copy(first, last, fixed);
}

std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return ParseChars(first, last, value);
}
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return ParseChars(first, last, value);
}

}  // namespace Platform::StdCompat

#endif

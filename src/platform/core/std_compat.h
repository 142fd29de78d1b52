// Stand-ins for the few C++20 library features the web build's standard library (libc++ 13)
// lacks: <coroutine>, std::bit_cast, and to_chars/from_chars for floating-point numbers. Where
// the library has them (the desktop's), every name here is the standard one. Include this only
// in files that use one of these features.
//
//   StdCompat::to_chars(first, last, 0.1f)           // shortest text that reads back exactly
//   StdCompat::from_chars(first, last, someFloat)    // as std::from_chars, integers too
//   StdCompat::bit_cast<std::uint32_t>(1.0f)
#pragma once

#include <charconv>
#include <cstring>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The coroutine machinery of this library lives in std::experimental; the compiler looks for it
// in std first, so it is named there too. The compiler still sees where the names come from and
// warns of their coming removal, which does not concern a library without <coroutine>.
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if __has_include(<bit>)
#include <bit>
#endif

namespace Platform::StdCompat {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

using std::from_chars;
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
// Shortest round-trip form, fixed or scientific as std::to_chars chooses (the shorter, fixed on
// a tie).
std::to_chars_result to_chars(char* first, char* last, float value);
std::to_chars_result to_chars(char* first, char* last, double value);
// Fixed notation with the fewest decimals that read back as the same double.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format);
// Decimal text with an optional leading '-' (no '+', no space, no hex), inf and nan accepted;
// out of range leaves `value` as it was.
std::from_chars_result from_chars(const char* first, const char* last, float& value);
std::from_chars_result from_chars(const char* first, const char* last, double& value);
#endif

}  // namespace Platform::StdCompat

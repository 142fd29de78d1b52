/*
 * Turns key names into KeyCode values and back through one table of names. KeyFromName tries the
 * table first and the short forms after it, so an exact name always wins.
 */
#include "platform/input/key_code.h"

#include <array>
#include <string>

namespace Platform {
namespace {
// Indexed by the KeyCode value, so the order must match the enum; a missing name would shift those
// after it.
constexpr std::array<std::string_view, int(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5",
    "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "Escape", "Backspace", "Tab", "BackQuote",
    "Minus", "Equals", "Left", "Right", "Up", "Down", "LeftControl", "RightControl", "LeftShift",
    "RightShift", "LeftAlt", "RightAlt", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
    "F11", "F12", "KeypadEnter"};
}

KeyCode KeyFromName(std::string_view name) {
    for (int i = 1; i < int(KeyCode::Count); ++i)
        if (kNames[std::size_t(i)] == name) return KeyCode(i);
    // Single digits and lower-case letters are accepted as the keys they name.
    if (name.size() == 1) {
        const char c = name[0];
        // Relies on the letters being consecutive in the enum: "c" gives A + 2, which is C.
        if (c >= 'a' && c <= 'z') return KeyCode(int(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return KeyCode(int(KeyCode::Alpha0) + (c - '0'));
    }
    if (name == "Enter") return KeyCode::Return;
    if (name == "`") return KeyCode::BackQuote;
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    const int i = int(key);
    return i >= 0 && i < int(KeyCode::Count) ? kNames[std::size_t(i)] : "None";
}

}  // namespace Platform

/*
 * Turns a stored value into a type name and a text, both chosen by the alternative the variant
 * currently holds.
 */
#include "platform/storage/setting_value.h"

#include "platform/core/std_compat.h"


namespace Platform {

const char* SettingTypeName(const SettingValue& value) {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

std::string SettingValueText(const SettingValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    // Even -2147483648 takes only 11 characters; the text's end is r.ptr, since to_chars writes no
    // terminator.
    char buffer[32];
    std::to_chars_result r =
        std::holds_alternative<int>(value)
            ? StdCompat::to_chars(buffer, buffer + sizeof buffer, std::get<int>(value))
            : StdCompat::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, r.ptr);
}

}  // namespace Platform

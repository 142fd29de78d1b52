// A stored setting's value: a whole number, a float or a string. Reading a value with another
// type than it was written with gives the reader's default.
#pragma once

#include <string>
#include <variant>

namespace Platform {

using SettingValue = std::variant<int, float, std::string>;

// Which of two values a record keeps.
enum class Better : unsigned char { Larger, Smaller };

// "int", "float" or "string".
const char* SettingTypeName(const SettingValue& value);
// The value as text: ints in decimal, floats in their shortest exact form, strings as they are.
std::string SettingValueText(const SettingValue& value);

}  // namespace Platform

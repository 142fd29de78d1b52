/*
 * Builds the settings listing as one string: SettingsDump walks the store's entries in the order
 * given and passes keys and values through AppendEscaped.
 */
#include "app/settings_dump.h"

#include "platform/storage/settings_store.h"

namespace App {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // Without the doubling, a stored backslash followed by "t" would read like an escaped
            // tab.
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
}

}  // namespace

std::string SettingsDump(const Platform::SettingsStore& store) {
    std::string out;
    for (const Platform::SettingEntry& e : store.Entries()) {
        AppendEscaped(out, e.key);
        out += '\t';
        out += e.type;
        out += '\t';
        AppendEscaped(out, e.value);
        out += '\n';
    }
    return out;
}

}  // namespace App

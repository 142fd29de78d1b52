// The --dump-settings listing: every stored setting, one `key<TAB>type<TAB>value` line each,
// sorted by key. Tabs, line breaks and backslashes inside keys and values are written as \t, \n
// and \\, so each setting stays on one line.
#pragma once

#include <string>

namespace Platform {
class SettingsStore;
}

namespace App {

std::string SettingsDump(const Platform::SettingsStore& store);

}  // namespace App

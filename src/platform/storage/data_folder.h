// Where the app keeps its files between runs.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// $XDG_DATA_HOME/pocket-arcade, else $HOME/.local/share/pocket-arcade; empty when neither is set.
std::string DefaultDataFolder();
// The settings file inside `folder` ("<folder>/settings.db"); empty for an empty folder, which
// keeps the settings in memory.
std::string SettingsFileIn(std::string_view folder);

}  // namespace Platform

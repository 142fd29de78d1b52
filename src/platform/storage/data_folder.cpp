#include "platform/storage/data_folder.h"

#include <cstdlib>

namespace Platform {

std::string DefaultDataFolder() {
    // Relative XDG paths are to be ignored, as the base directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/pocket-arcade";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/pocket-arcade";
    return {};
}

std::string SettingsFileIn(std::string_view folder) {
    if (folder.empty()) return {};
    std::string path(folder);
    if (path.back() != '/') path += '/';
    return path + "settings.db";
}

}  // namespace Platform

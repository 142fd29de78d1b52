/*
 * Creates the folder with its parents, then judges by whether a directory is there, so an existing
 * one passes and a plain file in its place gives the error.
 */
#include "app/data_folder.h"

#include <filesystem>

namespace App {

std::string PrepareDataFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) return "cannot use data folder \"" + dir + "\"";
    return {};
}

}  // namespace App

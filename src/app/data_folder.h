// The data folder named on the command line (--data-dir), made if it is missing.
#pragma once

#include <string>

namespace App {

// Makes `dir` if it is missing; returns an error text naming it, or empty.
std::string PrepareDataFolder(const std::string& dir);

}  // namespace App

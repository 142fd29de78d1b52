// The program's version as --version prints it: the project's version and the commit it was
// built from ("pocket-arcade 0.1.0 (commit 1a2b3c4d5e6f)"). Written by the build.
#pragma once

namespace App {

const char* BuildVersion();

}  // namespace App

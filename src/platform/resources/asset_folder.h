// Where the assets that travel with the app are found at run time, so a copied or installed
// program finds its phrases and sounds. In this order:
//
//   $POCKET_ARCADE_ASSETS                  when set, the only place looked at
//   <program's folder>/../share/pocket-arcade   an installed layout (games/ or bin/ beside share/)
//   <program's folder>/assets              a folder copied beside the program
//   the source tree's assets/              only for a program inside its build tree
//
// A folder is sound when it holds localization/phrases.json as a JSON object.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

struct AssetFolderSearch {
    std::filesystem::path folder;  // the sound folder found; empty when none
    std::string error;             // one line naming where it looked, or what is damaged
};

AssetFolderSearch FindAssetFolder();
// What is wrong with `folder` as an asset folder, or empty when it is sound.
std::string AssetFolderProblem(const std::filesystem::path& folder);

}  // namespace Platform

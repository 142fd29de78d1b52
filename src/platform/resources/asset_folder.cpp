/*
 * Picks the asset folder by running AssetFolderProblem over candidates in order and taking the
 * first that yields an empty problem. The environment override ends the search whether it is sound
 * or not. Problems of rejected candidates are gathered into a single error line.
 */
#include "platform/resources/asset_folder.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/resources/system_files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOverride = "POCKET_ARCADE_ASSETS";

// Whether `inner` lies inside `outer` (both made absolute, links resolved where they exist).
bool Inside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec), b = fs::weakly_canonical(outer, ec);
    // Compares whole path components, so /a/build contains /a/build/bin and itself but not
    // /a/build2.
    auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return !b.empty() && end == b.end();
}

}  // namespace

std::string AssetFolderProblem(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "no such folder";
    const fs::path phrases = folder / "localization" / "phrases.json";
    std::ifstream in(phrases, std::ios::binary);
    if (!in) return "it has no readable localization/phrases.json";
    // The false turns exceptions off; damaged text comes back as a discarded value instead, tested
    // next.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return "its localization/phrases.json is damaged";
    return {};
}

AssetFolderSearch FindAssetFolder() {
    AssetFolderSearch result;
    // A variable set to an empty string counts as unset.
    if (const char* forced = std::getenv(kOverride); forced && forced[0]) {
        if (std::string problem = AssetFolderProblem(forced); !problem.empty())
            result.error = std::string("asset folder \"") + forced + "\" (from $" + kOverride + "): " + problem;
        else
            result.folder = forced;
        return result;
    }
    const fs::path program = ProgramFolder();
    std::vector<fs::path> candidates;
    if (!program.empty()) {
        candidates.push_back((program / ".." / "share" / "pocket-arcade").lexically_normal());
        candidates.push_back(program / "assets");
        if (Inside(program, POCKET_BUILD_DIR)) candidates.push_back(POCKET_ASSET_DIR);
    }
    std::string looked;
    for (const fs::path& c : candidates) {
        const std::string problem = AssetFolderProblem(c);
        if (problem.empty()) {
            result.folder = c;
            return result;
        }
        // An absent folder is listed by path alone, others with their problem in brackets. This
        // compares the exact text AssetFolderProblem returns, so both must change together.
        looked += (looked.empty() ? "" : ", ") + ("\"" + c.string() + "\"") + (problem == "no such folder" ? "" : " (" + problem + ")");
    }
    result.error = "no asset folder found; looked in " + (looked.empty() ? std::string("nothing") : looked) +
                   "; set $" + kOverride + " to the folder";
    return result;
}

}  // namespace Platform

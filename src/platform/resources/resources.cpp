/*
 * Holds every registered or loaded asset in one process-wide store, with a table for each asset
 * type. Keys are normalised before they touch a table, so different spellings of one path meet at
 * the same entry. Loading looks in the table first and turns to the disk only on a miss, and what
 * it reads is then owned by the table. Callers receive plain pointers that last until Clear.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/resources/asset_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

using Table = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

// Tables are separate per type, so a Sprite and a Texture can share the key "sprites/cn". The
// flag, not an empty path, records that a directory was chosen.
struct Store {
    fs::path directory;
    bool directoryChosen = false;
    std::unordered_map<std::type_index, Table> tables;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Without a sound folder (the app reports that at start) assets are looked for where the
// source tree keeps them, so tests and tools built beside it find them.
fs::path DefaultAssetDirectory() {
    const AssetFolderSearch search = FindAssetFolder();
    return search.folder.empty() ? fs::path(POCKET_ASSET_DIR) : search.folder;
}

// "/music//Theme/" -> "music/Theme"; keys that climb out of the asset folder are refused.
bool NormalizeKey(std::string_view key, std::string& out) {
    // On refusal `out` keeps the parts before the "..": "a/../b" leaves "a". LastPart uses that
    // remainder, as it ignores the result.
    out.clear();
    std::size_t i = 0;
    while (i < key.size()) {
        while (i < key.size() && (key[i] == '/' || key[i] == '\\')) ++i;
        std::size_t end = i;
        while (end < key.size() && key[end] != '/' && key[end] != '\\') ++end;
        // Reached when only separators were left, as after a trailing "/".
        if (end == i) break;
        std::string_view part = key.substr(i, end - i);
        if (part == "..") return false;
        if (part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        i = end;
    }
    return true;
}

// The character after the prefix must be a separator or the end: "music" covers "music/Theme" and
// "music" itself, but not "musical/Tune".
bool UnderPath(std::string_view key, std::string_view path) {
    if (path.empty()) return true;
    return key.size() >= path.size() && key.substr(0, path.size()) == path &&
           (key.size() == path.size() || key[path.size()] == '/');
}

std::string LowerExtension(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

bool HasExtension(const fs::path& file, std::span<const char* const> extensions) {
    const std::string ext = LowerExtension(file);
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; });
}

// A file asked for by name that cannot be read is an error; one found by a folder's listing is
// left out of the list with a warning, and the rest of the folder serves.
enum class Asked { ByName, InFolder };

// The key must not be in the table yet: emplace would keep the old entry and destroy the new
// asset, leaving `raw` dangling. A failed read stores nothing, so a later request tries the file
// again.
Asset* ReadFile(Table& table, const std::string& key, const fs::path& file,
                std::unique_ptr<Asset> (*load)(const fs::path&, std::string&), Asked asked = Asked::ByName) {
    std::string error;
    std::unique_ptr<Asset> asset = load(file, error);
    if (!asset) {
        if (asked == Asked::InFolder)
            Log::Warning("Asset file " + file.string() + " cannot be read (" + error + "); left out");
        else
            Log::Error("Cannot read asset file " + file.string() + ": " + error);
        return nullptr;
    }
    if (asset->name.empty()) asset->name = file.stem().string();
    Asset* raw = asset.get();
    table.emplace(key, std::move(asset));
    return raw;
}

}  // namespace

fs::path Resources::AssetDirectory() {
    Store& s = TheStore();
    // The search runs at most once; SetAssetDirectory called earlier prevents it altogether.
    if (!s.directoryChosen) {
        s.directory = DefaultAssetDirectory();
        s.directoryChosen = true;
    }
    return s.directory;
}

void Resources::SetAssetDirectory(fs::path dir) {
    Store& s = TheStore();
    s.directory = std::move(dir);
    s.directoryChosen = true;
}

std::string Resources::LastPart(std::string_view key) {
    std::string normal;
    NormalizeKey(key, normal);
    const std::size_t slash = normal.rfind('/');
    return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

Asset& Resources::AddAsset(std::type_index type, std::string_view key, std::unique_ptr<Asset> asset) {
    std::string normal;
    if (!NormalizeKey(key, normal) || normal.empty()) {
        Log::Warning("Asset key \"" + std::string(key) + "\" is not a valid path; storing it as \"" +
                     asset->name + "\"");
        // The fallback key is the name exactly as given, without normalising.
        normal = asset->name;
    }
    if (asset->name.empty()) asset->name = LastPart(normal);
    Table& table = TheStore().tables[type];
    auto it = table.find(normal);
    if (it != table.end()) {
        Log::Warning("Asset \"" + normal + "\" already exists; keeping the first one");
        // The asset passed in is destroyed on return, so callers must go on with the returned
        // reference.
        return *it->second;
    }
    return *table.emplace(std::move(normal), std::move(asset)).first->second;
}

Asset* Resources::FindAsset(std::type_index type, std::string_view key) {
    Store& s = TheStore();
    auto t = s.tables.find(type);
    // Unlike LoadAsset, a lookup here creates no table and logs nothing.
    if (t == s.tables.end()) return nullptr;
    std::string normal;
    if (!NormalizeKey(key, normal)) return nullptr;
    auto it = t->second.find(normal);
    return it == t->second.end() ? nullptr : it->second.get();
}

Asset* Resources::LoadAsset(std::type_index type, std::string_view key, const FileKind* files) {
    std::string normal;
    if (!NormalizeKey(key, normal) || normal.empty()) {
        Log::Error("Asset key \"" + std::string(key) + "\" is not a path inside the assets folder");
        return nullptr;
    }
    Table& table = TheStore().tables[type];
    // A registered asset wins over a file with the same key.
    if (auto it = table.find(normal); it != table.end()) return it->second.get();
    if (!files) {
        Log::Error("Missing asset \"" + normal + "\": no such asset was made");
        return nullptr;
    }
    const fs::path base = AssetDirectory() / fs::path(normal);
    std::string tried;
    for (const char* ext : files->extensions) {
        fs::path file = base;
        // Appends instead of replacing an extension, so a key such as "v1.2" becomes "v1.2.png"
        // and not "v1.png".
        file += ext;
        std::error_code ec;
        // The first extension that exists decides: if that file cannot be read, the others are not
        // tried.
        if (fs::is_regular_file(file, ec)) return ReadFile(table, normal, file, files->load);
        tried += tried.empty() ? file.string() : std::string(" or ") + ext;
    }
    Log::Error("Missing asset file: " + tried);
    return nullptr;
}

void Resources::LoadAllAssets(std::type_index type, std::string_view path, const FileKind* files,
                              std::vector<Asset*>& out) {
    out.clear();
    std::string normal;
    if (!NormalizeKey(path, normal)) {
        Log::Error("Asset path \"" + std::string(path) + "\" is not a path inside the assets folder");
        return;
    }
    Table& table = TheStore().tables[type];
    if (files) {
        const fs::path root = AssetDirectory();
        const fs::path start = normal.empty() ? root : root / fs::path(normal);
        std::error_code ec;
        if (fs::is_directory(start, ec)) {
            std::vector<fs::path> found;
            // With error codes the walk does not throw; an error ends it, and the files found so
            // far are still used.
            for (auto it = fs::recursive_directory_iterator(start, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec))
                if (it->is_regular_file(ec) && HasExtension(it->path(), files->extensions)) found.push_back(it->path());
            // Directory order is unspecified, so sorting makes the result repeatable. It also
            // settles files sharing a key: of Locked.jpg and Locked.png, the .jpg is read and the
            // other skipped.
            std::sort(found.begin(), found.end());
            for (const fs::path& file : found) {
                // Taken from the root, not from `start`, so keys match those of LoadAsset:
                // music/Theme.ogg under the root becomes "music/Theme".
                fs::path relative = file.lexically_relative(root);
                relative.replace_extension();
                const std::string key = relative.generic_string();
                if (!table.contains(key)) ReadFile(table, key, file, files->load, Asked::InFolder);
            }
        }
    }
    // Keys sharing a prefix are adjacent in the ordered map, so the scan stops at the first
    // without it. UnderPath must skip rather than stop, because "music-old" sorts between "music"
    // and "music/Theme".
    for (auto it = table.lower_bound(normal); it != table.end() && it->first.starts_with(normal); ++it)
        if (UnderPath(it->first, normal)) out.push_back(it->second.get());
}

// The chosen asset directory survives; only the assets go.
void Resources::Clear() { TheStore().tables.clear(); }

}  // namespace Platform

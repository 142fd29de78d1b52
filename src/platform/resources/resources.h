// The resource store: the assets that travel with the app (files under assets/) and the assets
// that scene builders make in code, registered and looked up by a key such as "music/Theme".
//
// A key is a path of names separated by "/", without a file extension; an asset's name is the
// last part of its key unless its maker gave it another. Assets live until the app ends (or
// Clear), so pointers to them stay valid across scene loads.
//
//   AudioClip* theme = Resources::Load<AudioClip>("music/Theme");     // assets/music/Theme.ogg
//   auto music = Resources::LoadAll<AudioClip>("music");              // every clip under music/
//   AnimationClip& spin = Resources::Make<AnimationClip>("fx/Spin", [](AnimationClip& c) {...});
//
// Asset types that can be read from files say how in a specialisation of AssetFiles<T> next to
// the type (see audio_clip.h).
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/resources/asset.h"

namespace Platform {

// Specialise for an asset type that is read from files:
//   static std::span<const char* const> Extensions();   // lower case, with the dot
//   static std::unique_ptr<T> Load(const std::filesystem::path& file, std::string& error);
template <class T>
struct AssetFiles;

template <class T>
concept LoadableFromFiles = requires(const std::filesystem::path& p, std::string& e) {
    { AssetFiles<T>::Extensions() } -> std::convertible_to<std::span<const char* const>>;
    { AssetFiles<T>::Load(p, e) } -> std::convertible_to<std::unique_ptr<T>>;
};

class Resources {
public:
    // The folder asset files are read from: the one FindAssetFolder finds (asset_folder.h).
    static std::filesystem::path AssetDirectory();
    static void SetAssetDirectory(std::filesystem::path dir);

    // Registers an asset made in code. A key that is taken keeps its first asset (a warning says
    // so) and that one is returned.
    template <class T>
    static T& Add(std::string_view key, std::unique_ptr<T> asset) {
        return static_cast<T&>(AddAsset(typeid(T), key, std::move(asset)));
    }
    // The asset under `key`, made on first use by `fill(T&)`; later calls return the same one, so
    // a scene builder that runs again for each load makes its assets only once.
    template <class T, class Fill>
    static T& Make(std::string_view key, Fill&& fill) {
        if (T* found = Find<T>(key)) return *found;
        auto asset = std::make_unique<T>();
        asset->name = LastPart(key);
        fill(*asset);
        return Add<T>(key, std::move(asset));
    }

    // The asset under `key` if it has been registered or loaded already; reads no file.
    template <class T>
    static T* Find(std::string_view key) {
        return static_cast<T*>(FindAsset(typeid(T), key));
    }
    // The asset under `key`: registered, else read from its file (once). A missing or unreadable
    // file writes one error line naming it and gives nullptr.
    template <class T>
    static T* Load(std::string_view key) {
        return static_cast<T*>(LoadAsset(typeid(T), key, FilesOf<T>()));
    }
    // Every asset of type T under `path` (empty: all), files included, sorted by key.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view path) {
        std::vector<Asset*> found;
        LoadAllAssets(typeid(T), path, FilesOf<T>(), found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Asset* a : found) out.push_back(static_cast<T*>(a));
        return out;
    }

    // Forgets every asset; pointers handed out before are no longer valid (tests only).
    static void Clear();

private:
    struct FileKind {
        std::span<const char* const> extensions;
        std::unique_ptr<Asset> (*load)(const std::filesystem::path& file, std::string& error);
    };
    template <class T>
    static const FileKind* FilesOf() {
        if constexpr (LoadableFromFiles<T>) {
            static const FileKind kind{AssetFiles<T>::Extensions(),
                                       [](const std::filesystem::path& file, std::string& error) {
                                           return std::unique_ptr<Asset>(AssetFiles<T>::Load(file, error));
                                       }};
            return &kind;
        } else {
            return nullptr;
        }
    }
    static std::string LastPart(std::string_view key);
    static Asset& AddAsset(std::type_index type, std::string_view key, std::unique_ptr<Asset> asset);
    static Asset* FindAsset(std::type_index type, std::string_view key);
    static Asset* LoadAsset(std::type_index type, std::string_view key, const FileKind* files);
    static void LoadAllAssets(std::type_index type, std::string_view path, const FileKind* files,
                              std::vector<Asset*>& out);
};

}  // namespace Platform

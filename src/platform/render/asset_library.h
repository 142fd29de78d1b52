// A process-wide store of named assets of one kind (materials, textures, sprites made by scene
// builders or loaded from files). Assets live until the process ends, so component fields may
// hold plain pointers to them; asking twice for one name gives the same asset, so rebuilding a
// scene does not grow the store.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

template <class T>
class AssetLibrary {
public:
    static AssetLibrary& Instance() {
        static AssetLibrary* library = new AssetLibrary();  // never freed: outlives every user
        return *library;
    }
    // The asset stored under `key`, or nullptr.
    T* Find(std::string_view key) const {
        auto it = assets_.find(std::string(key));
        return it == assets_.end() ? nullptr : it->second.get();
    }
    // Stores `asset` under `key` (replacing nothing: an existing asset under the key wins).
    T* Add(std::string key, std::unique_ptr<T> asset) {
        auto [it, inserted] = assets_.try_emplace(std::move(key), std::move(asset));
        return it->second.get();
    }

private:
    AssetLibrary() = default;
    std::unordered_map<std::string, std::unique_ptr<T>> assets_;
};

}  // namespace Platform

// The GPU copies of textures: uploaded when first drawn and again after their pixels change,
// freed when the texture is dropped. Also holds a plain white texture for untextured drawing
// and a soft round dot for particles.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Platform {

class Texture;

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture for `texture` (white for none), uploaded if new or changed.
    unsigned Get(const Texture* texture);
    unsigned white() const { return white_; }
    unsigned dot() const { return dot_; }
    // Frees the copies of textures dropped since the last call.
    void CollectReleased();

private:
    struct Entry {
        unsigned gl = 0;
        std::uint32_t revision = 0;
    };
    static void OnReleased(void* self, std::uint64_t id);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::uint64_t> released_;
    unsigned white_ = 0, dot_ = 0;
};

}  // namespace Platform

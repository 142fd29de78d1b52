/*
 * Maps each texture's id to a GL texture and refreshes that copy when the revision differs.
 * Texture reports a release through a hook, which only queues the id; CollectReleased later
 * deletes the GL copies. The constructor and destructor make GL calls, so the context must be
 * current for both.
 */
#include "platform/backend/gl_texture_cache.h"

#include "platform/backend/gl_api.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace Platform {
namespace {

GLuint MakeTexture(int w, int h, const std::uint8_t* rgba, bool linear) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded; GL's default minifying filter expects mipmaps, and the texture
    // would count as incomplete without this line.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

GlTextureCache::GlTextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false);
    constexpr int kDot = 32;
    // Colour stays white throughout and only alpha varies, so a tint colours the dot up to its
    // soft edge.
    std::vector<std::uint8_t> dot(kDot * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            // Texel centres are mapped into -1 to 1: x = 15 gives 15.5 / 32 * 2 - 1 = -0.03125.
            // Alpha falls linearly with the distance from the middle and is 0 from distance 1 on.
            const float dx = (float(x) + 0.5f) / kDot * 2 - 1, dy = (float(y) + 0.5f) / kDot * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            dot[std::size_t(y * kDot + x) * 4 + 3] = std::uint8_t(255 * std::clamp(1 - d, 0.0f, 1.0f));
        }
    dot_ = MakeTexture(kDot, kDot, dot.data(), true);
    Texture::SetReleaseHook(&GlTextureCache::OnReleased, this);
}

GlTextureCache::~GlTextureCache() {
    // Unhooked first, because the hook holds a raw pointer to this object.
    Texture::SetReleaseHook(nullptr, nullptr);
    for (auto& [id, e] : entries_) glDeleteTextures(1, &e.gl);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &dot_);
}

void GlTextureCache::OnReleased(void* self, std::uint64_t id) { static_cast<GlTextureCache*>(self)->released_.push_back(id); }

void GlTextureCache::CollectReleased() {
    for (std::uint64_t id : released_) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        glDeleteTextures(1, &it->second.gl);
        entries_.erase(it);
    }
    released_.clear();
}

unsigned GlTextureCache::Get(const Texture* texture) {
    if (!texture) return white_;
    Entry& e = entries_[texture->id()];
    // A fresh entry has gl 0, so it is uploaded even if the texture's revision is also 0.
    if (e.gl && e.revision == texture->revision()) return e.gl;
    const bool linear = texture->filterMode == FilterMode::Bilinear;
    if (!e.gl) {
        e.gl = MakeTexture(texture->width(), texture->height(), texture->data(), linear);
    } else {
        glBindTexture(GL_TEXTURE_2D, e.gl);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), GL_RGBA, GL_UNSIGNED_BYTE, texture->data());
    }
    e.revision = texture->revision();
    return e.gl;
}

}  // namespace Platform

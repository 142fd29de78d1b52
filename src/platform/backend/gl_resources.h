// What the OpenGL passes share: texture copies, the shape meshes, the triangle batch and the
// glyph atlas. Made once the window's GL context is current.
#pragma once

#include <string>

#include "platform/backend/gl_mesh_pass.h"
#include "platform/backend/gl_quad_batch.h"
#include "platform/backend/gl_texture_cache.h"
#include "platform/backend/ttf_glyph_atlas.h"

namespace Platform {

struct GlResources {
    GlTextureCache textures;
    GlMeshPass meshes;
    GlQuadBatch batch;
    GlyphAtlas atlas;
    bool hasFont = false;

    // Builds the programs and opens the font; false with `error` if drawing is impossible.
    // A font that cannot be opened is logged as an error and leaves texts undrawn.
    bool Init(const std::string& fontFile, std::string& error);
};

}  // namespace Platform

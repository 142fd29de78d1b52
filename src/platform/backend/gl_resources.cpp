/*
 * Builds the mesh pass, then the batch, stopping at the first failure; a font failure alone still
 * returns true.
 */
#include "platform/backend/gl_resources.h"

#include "platform/core/log.h"

namespace Platform {

bool GlResources::Init(const std::string& fontFile, std::string& error) {
    if (!meshes.Init(error) || !batch.Init(error)) return false;
    std::string fontError;
    hasFont = atlas.Open(fontFile, fontError);
    if (!hasFont) Log::Error(fontError + "; texts are not drawn");
    return true;
}

}  // namespace Platform

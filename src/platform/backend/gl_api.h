// The OpenGL the renderer is written against: desktop OpenGL 3.3 core (through libepoxy), or
// WebGL 2, which is OpenGL ES 3.0, in the browser. The renderer keeps to what both offer; the
// few differences are named here.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Platform::Gl {

#ifdef __EMSCRIPTEN__
// Put before every shader's source, which carries no version line of its own: GLSL ES 3.00
// with the precisions ES asks a fragment shader to state.
inline constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// WebGL has no texture swizzle: single-channel coverage is kept as luminance and alpha.
inline constexpr bool kHasTextureSwizzle = false;
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
inline constexpr bool kHasTextureSwizzle = true;
#endif

}  // namespace Platform::Gl

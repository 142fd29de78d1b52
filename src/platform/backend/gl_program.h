// A linked GLSL program and its uniform locations.
#pragma once

#include <string>

namespace Platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links sources written without a version line (each gets Gl::kShaderPreamble
    // first); false with the compiler's message in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    int Uniform(const char* name) const;  // -1 if the program has none such

private:
    unsigned id_ = 0;
};

}  // namespace Platform

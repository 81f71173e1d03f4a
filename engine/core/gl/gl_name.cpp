#include "engine/core/gl/gl_name.h"

#include "engine/core/gl/gl.h"

namespace lumora::engine::gl {

void GenerateNames(Kind kind, std::span<unsigned> names) {
    const auto count = static_cast<GLsizei>(names.size());
    switch (kind) {
        case Kind::kTexture: glGenTextures(count, names.data()); break;
        case Kind::kBuffer: glGenBuffers(count, names.data()); break;
        case Kind::kFramebuffer: glGenFramebuffers(count, names.data()); break;
        case Kind::kRenderbuffer: glGenRenderbuffers(count, names.data()); break;
        case Kind::kShader:
        case Kind::kProgram: break;
    }
}

void DeleteNames(Kind kind, std::span<const unsigned> names) {
    for (const GLuint name : names) {
        switch (kind) {
            case Kind::kTexture: glDeleteTextures(1, &name); break;
            case Kind::kBuffer: glDeleteBuffers(1, &name); break;
            case Kind::kFramebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::kRenderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::kShader: glDeleteShader(name); break;
            case Kind::kProgram: glDeleteProgram(name); break;
        }
    }
}

}  // namespace lumora::engine::gl

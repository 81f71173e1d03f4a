#include "bench/frame/bare_quad.h"

#include <GL/glew.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/analysis/spectrum_analyzer.h"

namespace kelvane {
namespace {

namespace gl = lumora::engine::gl;

constexpr const char* kVertexStage = "void main() { gl_Position = gl_Vertex; }";

void AttachStage(GLuint program, GLenum type, const char* source) {
    const auto stage = gl::ShaderName::Adopt(glCreateShader(type));
    glShaderSource(stage.get(), 1, &source, nullptr);
    glCompileShader(stage.get());
    glAttachShader(program, stage.get());
}

gl::ProgramName MakeProgram(const std::string& fragment_file, int width, int height) {
    std::ifstream file(fragment_file);
    const std::string source(std::istreambuf_iterator<char>(file), {});
    auto program = gl::ProgramName::Adopt(glCreateProgram());
    AttachStage(program.get(), GL_VERTEX_SHADER, kVertexStage);
    AttachStage(program.get(), GL_FRAGMENT_SHADER, source.c_str());
    glLinkProgram(program.get());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fragment_file + " does not link");

    glUseProgram(program.get());
    glUniform2f(glGetUniformLocation(program.get(), "resolution"), static_cast<float>(width),
                static_cast<float>(height));
    glUseProgram(0);
    return program;
}

gl::TextureName MakeSpectrum() {
    const TextureImage silence{};
    auto texture = gl::TextureName::Generate();
    glPushAttrib(GL_TEXTURE_BIT);
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSpectrumColumns, kTextureRows, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, silence.data());
    glPopAttrib();
    return texture;
}

}  // namespace

BareQuad::BareQuad(const std::string& fragment_file, int width, int height)
    : program_(MakeProgram(fragment_file, width, height)), spectrum_(MakeSpectrum()) {}

void BareQuad::Draw() const {
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    for (const GLenum feature :
         {GL_ALPHA_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_FOG, GL_SCISSOR_TEST}) {
        glDisable(feature);
    }
    glBindTexture(GL_TEXTURE_2D, spectrum_.get());
    glUseProgram(program_.get());
    glRectf(-1, -1, 1, 1);
    glUseProgram(0);
    glPopAttrib();
}

}  // namespace kelvane

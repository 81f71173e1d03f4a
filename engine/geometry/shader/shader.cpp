// A shader material's life: stages, linking and release. What it does at a draw is in
// shader_inputs.cpp.
#include "engine/geometry/shader/shader.h"

#include "engine/core/base/callout.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/shader/info_log.h"

namespace lumora::engine {
namespace {

constexpr ShaderStage kStages[] = {ShaderStage::kVertex, ShaderStage::kFragment,
                                   ShaderStage::kGeometry};

/// The files that the program's stages came from or, without any, its label.
std::string OriginOf(ShaderProgram& program) {
    std::string files;
    for (const ShaderStage type : kStages) {
        for (const ShaderObject* stage : program.StagesOf(type)) {
            if (!stage->file.empty()) files += (files.empty() ? "" : ", ") + stage->file;
        }
    }
    return files.empty() ? program.label : files;
}

}  // namespace

Shader* Shader::CreateShaderMaterial(const std::string& name) {
    Shader* shader = store.Make();
    shader->name = name.empty() ? "NoName" : name;
    shader->id = next_shader_id++;
    shader->program = ShaderProgram::Create(shader->name + std::to_string(shader->id));
    shader_list.Append(*shader);
    return shader;
}

Shader::~Shader() {
    if (program) RetireProgram();
}

void Shader::FreeShader() {
    if (program) {
        // Freed by caller's code, the material lives on until the drawing ends, and a draw may
        // still be using its program; the destructor retires it then.
        if (!Callout::Inside() || !store.Owns(*this)) RetireProgram();
        for (const ShaderStage type : kStages) {
            for (ShaderObject* stage : program->StagesOf(type)) ShaderObject::Delete(stage);
        }
    }
    store.Free(*this);
}

ShaderObject* Shader::CompileStageFile(const std::string& file, ShaderStage type) {
    return program ? ShaderObject::CreateFromFile(file, type, &stage_failures_) : nullptr;
}

ShaderObject* Shader::CompileStageString(std::string_view source, ShaderStage type) {
    return program ? ShaderObject::CreateFromString(source, type, &stage_failures_) : nullptr;
}

unsigned Shader::LoadStageFile(const std::string& file, ShaderStage type) {
    // No name is how a caller does without a stage, so it is not recorded as a failure.
    return file.empty() ? 0 : AttachStage(CompileStageFile(file, type), type);
}

unsigned Shader::LoadStageString(std::string_view source, ShaderStage type) {
    return AttachStage(CompileStageString(source, type), type);
}

int Shader::LinkShader() {
    if (!program) return 0;
    if (program->Link()) return 1;
    RetireProgram();
    return 0;
}

std::string Shader::FailureLog() const {
    if (!program) return FailureLine(name, "OpenGL offers no shader programs");
    if (program->link_log.empty()) return stage_failures_;
    return stage_failures_ + FailureLine(OriginOf(*program), program->link_log);
}

unsigned Shader::AttachStage(ShaderObject* stage, ShaderStage type) {
    ShaderObject::Attach(program.get(), stage, type);
    return stage ? stage->shader_id.get() : 0;
}

void Shader::RetireProgram() const {
    const unsigned own = program->program_id.get();
    if (!program->program_id || own != current_program) return;
    current_program = 0;
    // In the midst of another material's draw, that one's program is in use, and goes back to
    // the one that is current between draws when the draw ends.
    GLint in_use = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &in_use);
    if (static_cast<GLuint>(in_use) == own) glUseProgram(0);
}

}  // namespace lumora::engine

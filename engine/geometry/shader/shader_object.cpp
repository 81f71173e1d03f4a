#include "engine/geometry/shader/shader_object.h"

#include "engine/core/gl/gl.h"
#include "engine/core/io/file.h"
#include "engine/geometry/shader/info_log.h"
#include "engine/geometry/shader/shader_program.h"

namespace lumora::engine {
namespace {

/// The length of the shortest source that compiles, "void main(){}".
constexpr std::size_t kShortestSource = 13;

static_assert(static_cast<GLenum>(ShaderStage::kVertex) == GL_VERTEX_SHADER &&
              static_cast<GLenum>(ShaderStage::kFragment) == GL_FRAGMENT_SHADER &&
              static_cast<GLenum>(ShaderStage::kGeometry) == GL_GEOMETRY_SHADER);

std::string StageName(ShaderStage type) {
    if (type == ShaderStage::kVertex) return "vertex stage";
    return type == ShaderStage::kFragment ? "fragment stage" : "geometry stage";
}

std::nullptr_t Fail(std::string* failures, const std::string& origin, const std::string& reason) {
    if (failures) *failures += FailureLine(origin, reason);
    return nullptr;
}

bool IsAttached(const ShaderProgram& program, const ShaderObject& stage) {
    return stage.program_list.Contains(program) && program.program_id && stage.shader_id;
}

}  // namespace

ShaderObject* ShaderObject::CreateFromFile(const std::string& file, ShaderStage type,
                                           std::string* failures) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return Fail(failures, file.empty() ? StageName(type) : file, "not found");
    ShaderObject* stage = Compile(std::string(bytes->begin(), bytes->end()), type, file, failures);
    if (stage) stage->file = file;
    return stage;
}

ShaderObject* ShaderObject::CreateFromString(std::string_view source, ShaderStage type,
                                             std::string* failures) {
    return Compile(source, type, StageName(type), failures);
}

ShaderObject* ShaderObject::Compile(std::string_view source, ShaderStage type,
                                    const std::string& origin, std::string* failures) {
    if (source.size() < kShortestSource) return Fail(failures, origin, "too short");
    auto shader =
        gl::ShaderName::Adopt(gl::HasContext() ? glCreateShader(static_cast<GLenum>(type)) : 0);
    if (!shader) return Fail(failures, origin, "OpenGL offers no " + StageName(type));

    const std::string terminated(source);
    const char* text = terminated.c_str();
    glShaderSource(shader.get(), 1, &text, nullptr);
    glCompileShader(shader.get());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        return Fail(failures, origin, InfoLog(shader.get(), glGetShaderiv, glGetShaderInfoLog));
    }

    ShaderObject* stage = store.Make();
    stage->shader_id = std::move(shader);
    shader_object_list.Append(*stage);
    return stage;
}

void ShaderObject::Attach(ShaderProgram* program, ShaderObject* stage, ShaderStage type) {
    if (!program || !stage || !program->program_id || !stage->shader_id) return;
    if (!IsAttached(*program, *stage)) {
        glAttachShader(program->program_id.get(), stage->shader_id.get());
    }
    program->StagesOf(type).Append(*stage);
    stage->program_list.Append(*program);
}

void ShaderObject::Detach(ShaderProgram* program, ShaderObject* stage, ShaderStage type) {
    if (program && stage && program->StagesOf(type).Contains(*stage)) stage->DetachFrom(*program);
}

void ShaderObject::Delete(ShaderObject* stage) {
    if (!stage) return;
    while (ShaderProgram* program = stage->program_list.front()) stage->DetachFrom(*program);
    store.Free(*stage);
}

void ShaderObject::DetachFrom(ShaderProgram& program) {
    if (IsAttached(program, *this)) glDetachShader(program.program_id.get(), shader_id.get());
    program_list.Remove(program);
}

}  // namespace lumora::engine

#include "engine/geometry/shader/shader_program.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/geometry/shader/info_log.h"

namespace lumora::engine {

std::unique_ptr<ShaderProgram> ShaderProgram::Create(std::string label) {
    if (!gl::HasContext() || !GLEW_VERSION_2_0) return nullptr;
    auto program = std::make_unique<ShaderProgram>();
    program->program_id = gl::ProgramName::Adopt(glCreateProgram());
    if (!program->program_id) return nullptr;
    program->label = std::move(label);
    shader_program_list.Append(*program);
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (!program_id) return;
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    if (static_cast<GLuint>(current) == program_id.get()) glUseProgram(0);
}

bool ShaderProgram::Link() {
    if (!program_id) return false;
    const GLuint name = program_id.get();
    glLinkProgram(name);
    GLint status = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &status);
    linked_ = status != GL_FALSE;
    link_log = linked_ ? "" : InfoLog(name, glGetProgramiv, glGetProgramInfoLog);
    ReadActiveInputs();
    return linked_;
}

void ShaderProgram::ReadActiveInputs() {
    input_kinds.clear();
    uniform_types_.clear();
    if (!IsLinked()) return;
    const auto read = [this](InputKind kind, GLenum count_query, GLenum length_query,
                             PFNGLGETACTIVEUNIFORMPROC get_input) {
        GLint count = 0;
        GLint longest = 0;
        glGetProgramiv(program_id.get(), count_query, &count);
        glGetProgramiv(program_id.get(), length_query, &longest);
        std::vector<char> name(longest + 1);
        for (GLint index = 0; index < count; ++index) {
            GLint size = 0;
            GLenum type = 0;
            get_input(program_id.get(), index, longest, nullptr, &size, &type, name.data());
            input_kinds[name.data()] = kind;
            if (kind == InputKind::kUniform) uniform_types_[name.data()] = type;
        }
    };
    read(InputKind::kUniform, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH, glGetActiveUniform);
    read(InputKind::kAttribute, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH,
         glGetActiveAttrib);
}

namespace {

struct UniformShape {
    enum Values { kFloats, kIntegers, kEither } values;
    int count;
};

/// The types of one, two, three and four values of a kind.
struct UniformFamily {
    UniformShape::Values values;
    std::array<GLenum, 4> types;
};

constexpr UniformFamily kFamilies[] = {
    {UniformShape::kFloats, {GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4}},
    {UniformShape::kIntegers, {GL_INT, GL_INT_VEC2, GL_INT_VEC3, GL_INT_VEC4}},
    {UniformShape::kEither, {GL_BOOL, GL_BOOL_VEC2, GL_BOOL_VEC3, GL_BOOL_VEC4}},
};

/// Each takes the number of a texture unit.
constexpr GLenum kSamplers[] = {GL_SAMPLER_1D,   GL_SAMPLER_2D,        GL_SAMPLER_3D,
                                GL_SAMPLER_CUBE, GL_SAMPLER_1D_SHADOW, GL_SAMPLER_2D_SHADOW};

/// Nothing for the matrices, which take neither kind.
std::optional<UniformShape> ShapeOf(GLenum type) {
    for (const auto& [values, types] : kFamilies) {
        for (std::size_t count = 0; count < types.size(); ++count) {
            if (types[count] == type) return UniformShape{values, static_cast<int>(count) + 1};
        }
    }
    if (std::ranges::find(kSamplers, type) != std::end(kSamplers)) {
        return UniformShape{UniformShape::kIntegers, 1};
    }
    return std::nullopt;
}

}  // namespace

bool ShaderProgram::UniformTakes(const std::string& name, bool integers, int count) const {
    auto found = uniform_types_.find(name);
    if (found == uniform_types_.end()) found = uniform_types_.find(name + "[0]");
    if (found == uniform_types_.end()) return true;
    const std::optional<UniformShape> shape = ShapeOf(found->second);
    if (!shape || shape->count != count) return false;
    return shape->values == UniformShape::kEither ||
           (shape->values == UniformShape::kIntegers) == integers;
}

Registry<ShaderObject>& ShaderProgram::StagesOf(ShaderStage type) {
    if (type == ShaderStage::kVertex) return vert_list;
    return type == ShaderStage::kFragment ? frag_list : geom_list;
}

}  // namespace lumora::engine

// What a shader material gives its program: values, bindings and textures.
#include <algorithm>
#include <utility>

#include "engine/core/gl/gl.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/texture_layer.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

using Kind = UniformBinding::Kind;

constexpr Kind kEntityModes[] = {Kind::kEntityMatrix, Kind::kEntityInverse};
constexpr Kind kMatrixModes[] = {Kind::kModelMatrix, Kind::kViewMatrix, Kind::kProjectionMatrix,
                                 Kind::kModelViewMatrix};

/// Whether the slot's texture is bound as a 3D texture. A GL name can only be bound to the target
/// it was made for, so the slot's switch decides only for a name that the texture did not make.
bool IsVolumeSlot(const ShaderTextureSlot& slot) {
    const Texture& texture = *slot.texture;
    if (texture.MadeItsName()) return texture.IsVolume();
    return slot.is3D;
}

TextureLayer LayerOf(const ShaderTextureSlot& slot) {
    if (!slot.texture) return {};
    TextureLayer layer = TextureLayer::Of(*slot.texture, slot.texture->texture);
    layer.LimitToBasicBlends();
    if (IsVolumeSlot(slot)) {
        layer.target = TextureLayer::Target::k3D;
        layer.second_set = true;
        if (layer.sampling->filter == TextureLayer::Filter::kNearest) {
            layer.sampling->filter = TextureLayer::Filter::kLinear;
        }
    }
    return layer;
}

}  // namespace

Texture* Shader::ShaderTexture(const std::string& input, int index, Texture* texture, bool is3D) {
    if (index < 0 || index >= kSlots) return nullptr;
    if (texture) {
        tex_slot[index] = {texture, is3D, true};
        SetInteger(input, index);
    }
    return tex_slot[index].texture;
}

void Shader::SetFloat(const std::string& input, float x) { UploadOnce(FloatBinding(input, {&x})); }

void Shader::SetFloat2(const std::string& input, float x, float y) {
    UploadOnce(FloatBinding(input, {&x, &y}));
}

void Shader::SetFloat3(const std::string& input, float x, float y, float z) {
    UploadOnce(FloatBinding(input, {&x, &y, &z}));
}

void Shader::SetFloat4(const std::string& input, float x, float y, float z, float w) {
    UploadOnce(FloatBinding(input, {&x, &y, &z, &w}));
}

void Shader::SetInteger(const std::string& input, int x) {
    UploadOnce(IntegerBinding(input, {&x}));
}

void Shader::SetInteger2(const std::string& input, int x, int y) {
    UploadOnce(IntegerBinding(input, {&x, &y}));
}

void Shader::SetInteger3(const std::string& input, int x, int y, int z) {
    UploadOnce(IntegerBinding(input, {&x, &y, &z}));
}

void Shader::SetInteger4(const std::string& input, int x, int y, int z, int w) {
    UploadOnce(IntegerBinding(input, {&x, &y, &z, &w}));
}

void Shader::UseFloat(const std::string& input, const float* x) {
    AddBinding(FloatBinding(input, {x}));
}

void Shader::UseFloat2(const std::string& input, const float* x, const float* y) {
    AddBinding(FloatBinding(input, {x, y}));
}

void Shader::UseFloat3(const std::string& input, const float* x, const float* y, const float* z) {
    AddBinding(FloatBinding(input, {x, y, z}));
}

void Shader::UseFloat4(const std::string& input, const float* x, const float* y, const float* z,
                       const float* w) {
    AddBinding(FloatBinding(input, {x, y, z, w}));
}

void Shader::UseInteger(const std::string& input, const int* x) {
    AddBinding(IntegerBinding(input, {x}));
}

void Shader::UseInteger2(const std::string& input, const int* x, const int* y) {
    AddBinding(IntegerBinding(input, {x, y}));
}

void Shader::UseInteger3(const std::string& input, const int* x, const int* y, const int* z) {
    AddBinding(IntegerBinding(input, {x, y, z}));
}

void Shader::UseInteger4(const std::string& input, const int* x, const int* y, const int* z,
                         const int* w) {
    AddBinding(IntegerBinding(input, {x, y, z, w}));
}

void Shader::UseSurface(const std::string& input, Surface* surface, int selector) {
    if (!IsLinked()) return;
    AddBinding({.kind = Kind::kVertexArray,
                .location = glGetAttribLocation(program->program_id.get(), input.c_str()),
                .surface = surface,
                .selector = selector});
}

void Shader::UseEntity(const std::string& input, Entity* entity, int mode) {
    if (!entity || mode < 0 || mode >= std::ssize(kEntityModes)) return;
    AddBinding({.kind = kEntityModes[mode], .location = UniformLocation(input), .entity = entity});
}

void Shader::UseMatrix(const std::string& input, int mode) {
    if (mode < 0 || mode >= std::ssize(kMatrixModes)) return;
    AddBinding({.kind = kMatrixModes[mode], .location = UniformLocation(input)});
}

void Shader::ShaderFunction(std::function<void()> on, std::function<void()> off) {
    bindings.push_back({.kind = Kind::kCallbacks, .on = std::move(on), .off = std::move(off)});
}

void Shader::TurnOn(const Matrix& model, const GeometryView* geometry, const Terrain* terrain) {
    ProgramOn();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (IsLinked()) bindings[i].Upload(model, geometry, terrain);
        if (!bindings[i].on) continue;
        DrawScope::CallOut(bindings[i].on);
        ProgramBack();
    }
    if (!geometry) return;
    for (int slot = 0, count = FilledSlots(); slot < count; ++slot) {
        BindLayer(slot, LayerOf(tex_slot[slot]), *geometry);
    }
}

void Shader::TurnOff() {
    ProgramRestore();
    UnbindLayers(FilledSlots());
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        bindings[i].Release();
        DrawScope::CallOut(bindings[i].off);
    }
}

void Shader::ProgramOn() const {
    if (!IsLinked()) return;
    const unsigned own = program->program_id.get();
    const bool ambient = this == Global3D::ambient_shader;
    if (!ambient || std::exchange(current_program, own) != own) glUseProgram(own);
}

void Shader::ProgramBack() const {
    if (!IsLinked()) return;
    const unsigned own = program->program_id.get();
    if (this == Global3D::ambient_shader) current_program = own;
    glUseProgram(own);
}

/// Also after a callback has broken the link, which leaves the program in use.
void Shader::ProgramRestore() const {
    if (program && program->program_id && program->program_id.get() != current_program) {
        glUseProgram(current_program);
    }
}

int Shader::FilledSlots() const {
    int count = 0;
    while (count < kSlots && tex_slot[count].filled) ++count;
    return count;
}

int Shader::UniformLocation(const std::string& input) const {
    return IsLinked() ? glGetUniformLocation(program->program_id.get(), input.c_str()) : -1;
}

UniformBinding Shader::FloatBinding(const std::string& input,
                                    std::initializer_list<const float*> values) const {
    UniformBinding binding{.components = static_cast<int>(values.size())};
    std::copy(values.begin(), values.end(), binding.floats.begin());
    if (!IsLinked()) return binding;
    const auto active = program->input_kinds.find(input);
    if (active == program->input_kinds.end()) return binding;
    if (active->second == InputKind::kUniform) {
        if (program->UniformTakes(input, false, binding.components)) {
            binding.location = UniformLocation(input);
        }
    } else {
        binding.kind = Kind::kFloatAttribute;
        binding.location = glGetAttribLocation(program->program_id.get(), input.c_str());
    }
    return binding;
}

UniformBinding Shader::IntegerBinding(const std::string& input,
                                      std::initializer_list<const int*> values) const {
    UniformBinding binding{.kind = Kind::kIntegers, .components = static_cast<int>(values.size())};
    std::copy(values.begin(), values.end(), binding.integers.begin());
    if (IsLinked() && program->UniformTakes(input, true, binding.components)) {
        binding.location = UniformLocation(input);
    }
    return binding;
}

void Shader::UploadOnce(const UniformBinding& binding) const {
    if (binding.location < 0) return;
    ProgramOn();
    binding.Upload({}, nullptr);
    ProgramRestore();
}

void Shader::AddBinding(UniformBinding binding) {
    if (binding.location >= 0) bindings.push_back(std::move(binding));
}

}  // namespace lumora::engine

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/shader/shader_object.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"

namespace lumora {

namespace shader_detail {

/// `Shader::LoadStageFile` or `Shader::LoadStageString`, then the link.
inline engine::Shader* Build(
    const std::string& name, auto load,
    std::initializer_list<std::pair<const std::string&, engine::ShaderStage>> stages) {
    engine::Shader* const shader = engine::Shader::CreateShaderMaterial(name);
    for (const auto& [text, type] : stages) (shader->*load)(text, type);
    shader->LinkShader();
    return shader;
}

}  // namespace shader_detail

inline engine::Shader* LoadShaderEntry(const std::string& name, const std::string& vertex_file,
                                       const std::string& fragment_file) {
    using enum engine::ShaderStage;
    return shader_detail::Build(name, &engine::Shader::LoadStageFile,
                                {{vertex_file, kVertex}, {fragment_file, kFragment}});
}

inline engine::Shader* CreateShaderEntry(const std::string& name, const std::string& vertex_source,
                                         const std::string& fragment_source) {
    using enum engine::ShaderStage;
    return shader_detail::Build(name, &engine::Shader::LoadStageString,
                                {{vertex_source, kVertex}, {fragment_source, kFragment}});
}

inline engine::Shader* LoadShaderVGFEntry(const std::string& name, const std::string& vertex_file,
                                          const std::string& geometry_file,
                                          const std::string& fragment_file) {
    using enum engine::ShaderStage;
    return shader_detail::Build(
        name, &engine::Shader::LoadStageFile,
        {{vertex_file, kVertex}, {geometry_file, kGeometry}, {fragment_file, kFragment}});
}

inline engine::Shader* CreateShaderVGFEntry(const std::string& name,
                                            const std::string& vertex_source,
                                            const std::string& geometry_source,
                                            const std::string& fragment_source) {
    using enum engine::ShaderStage;
    return shader_detail::Build(
        name, &engine::Shader::LoadStageString,
        {{vertex_source, kVertex}, {geometry_source, kGeometry}, {fragment_source, kFragment}});
}

inline engine::Shader* CreateShaderMaterialEntry(const std::string& name) {
    return engine::Shader::CreateShaderMaterial(name);
}

inline void FreeShaderEntry(engine::Shader* shader) {
    if (shader) shader->FreeShader();
}

inline int GetShaderProgramEntry(engine::Shader* shader) {
    return shader && shader->program ? static_cast<int>(shader->program->program_id.get()) : 0;
}

inline std::string ShaderFailureLogEntry(engine::Shader* shader) {
    return shader ? shader->FailureLog() : std::string();
}

inline int LinkShaderEntry(engine::Shader* shader) { return shader ? shader->LinkShader() : 0; }

// A null shader takes the present one away.
inline void ShadeSurfaceEntry(engine::Surface* surface, engine::Shader* shader) {
    if (surface) surface->ShaderMat = shader;
}

inline void ShadeMeshEntry(engine::Mesh* mesh, engine::Shader* shader) {
    if (mesh) mesh->ShadeMesh(shader);
}

inline void ShadeEntityEntry(engine::Entity* entity, engine::Shader* shader) {
    if (auto* const terrain = dynamic_cast<engine::Terrain*>(entity)) {
        terrain->ShaderMat = shader;
    } else if (entity) {
        ShadeMeshEntry(entity->AsMesh(), shader);
    }
}

inline void AmbientShaderEntry(engine::Shader* shader) {
    engine::Global3D::ambient_shader = shader;
}

inline engine::Texture* ShaderTextureEntry(engine::Shader* shader, engine::Texture* texture,
                                           const std::string& input, int slot) {
    return shader && texture ? shader->ShaderTexture(input, slot, texture) : nullptr;
}

inline void ShaderMaterialEntry(engine::Shader* shader, engine::Texture* material,
                                const std::string& input, int slot) {
    if (shader && material) shader->ShaderTexture(input, slot, material, /*is3D=*/true);
}

inline void SetFloatEntry(engine::Shader* shader, const std::string& input, float x) {
    if (shader) shader->SetFloat(input, x);
}

inline void SetFloat2Entry(engine::Shader* shader, const std::string& input, float x, float y) {
    if (shader) shader->SetFloat2(input, x, y);
}

inline void SetFloat3Entry(engine::Shader* shader, const std::string& input, float x, float y,
                           float z) {
    if (shader) shader->SetFloat3(input, x, y, z);
}

inline void SetFloat4Entry(engine::Shader* shader, const std::string& input, float x, float y,
                           float z, float w) {
    if (shader) shader->SetFloat4(input, x, y, z, w);
}

inline void SetIntegerEntry(engine::Shader* shader, const std::string& input, int x) {
    if (shader) shader->SetInteger(input, x);
}

inline void SetInteger2Entry(engine::Shader* shader, const std::string& input, int x, int y) {
    if (shader) shader->SetInteger2(input, x, y);
}

inline void SetInteger3Entry(engine::Shader* shader, const std::string& input, int x, int y,
                             int z) {
    if (shader) shader->SetInteger3(input, x, y, z);
}

inline void SetInteger4Entry(engine::Shader* shader, const std::string& input, int x, int y, int z,
                             int w) {
    if (shader) shader->SetInteger4(input, x, y, z, w);
}

inline void UseFloatEntry(engine::Shader* shader, const std::string& input, const float* x) {
    if (shader) shader->UseFloat(input, x);
}

inline void UseFloat2Entry(engine::Shader* shader, const std::string& input, const float* x,
                           const float* y) {
    if (shader) shader->UseFloat2(input, x, y);
}

inline void UseFloat3Entry(engine::Shader* shader, const std::string& input, const float* x,
                           const float* y, const float* z) {
    if (shader) shader->UseFloat3(input, x, y, z);
}

inline void UseFloat4Entry(engine::Shader* shader, const std::string& input, const float* x,
                           const float* y, const float* z, const float* w) {
    if (shader) shader->UseFloat4(input, x, y, z, w);
}

inline void UseIntegerEntry(engine::Shader* shader, const std::string& input, const int* x) {
    if (shader) shader->UseInteger(input, x);
}

inline void UseInteger2Entry(engine::Shader* shader, const std::string& input, const int* x,
                             const int* y) {
    if (shader) shader->UseInteger2(input, x, y);
}

inline void UseInteger3Entry(engine::Shader* shader, const std::string& input, const int* x,
                             const int* y, const int* z) {
    if (shader) shader->UseInteger3(input, x, y, z);
}

inline void UseInteger4Entry(engine::Shader* shader, const std::string& input, const int* x,
                             const int* y, const int* z, const int* w) {
    if (shader) shader->UseInteger4(input, x, y, z, w);
}

inline void UseMatrixEntry(engine::Shader* shader, const std::string& input, int mode) {
    if (shader) shader->UseMatrix(input, mode);
}

inline void UseEntityEntry(engine::Shader* shader, const std::string& input, engine::Entity* entity,
                           int mode) {
    if (shader && entity) shader->UseEntity(input, entity, mode);
}

inline void UseSurfaceEntry(engine::Shader* shader, const std::string& input,
                            engine::Surface* surface, int selector) {
    if (shader) shader->UseSurface(input, surface, selector);
}

inline void ShaderFunctionEntry(engine::Shader* shader, const std::function<void()>& before,
                                const std::function<void()>& after) {
    if (shader) shader->ShaderFunction(before, after);
}

// ---- Single stages ----

inline engine::ShaderObject* CreateVertShaderEntry(engine::Shader* shader,
                                                   const std::string& file) {
    return shader && !file.empty() ? shader->CompileStageFile(file, engine::ShaderStage::kVertex)
                                   : nullptr;
}

inline engine::ShaderObject* CreateFragShaderEntry(engine::Shader* shader,
                                                   const std::string& file) {
    return shader && !file.empty() ? shader->CompileStageFile(file, engine::ShaderStage::kFragment)
                                   : nullptr;
}

inline engine::ShaderObject* CreateVertShaderStringEntry(engine::Shader* shader,
                                                         const std::string& source) {
    return shader && !source.empty()
               ? shader->CompileStageString(source, engine::ShaderStage::kVertex)
               : nullptr;
}

/// Unlike the other three, hands an empty source on, so that its refusal shows in the shader's
/// failure log.
inline engine::ShaderObject* CreateFragShaderStringEntry(engine::Shader* shader,
                                                         const std::string& source) {
    return shader ? shader->CompileStageString(source, engine::ShaderStage::kFragment) : nullptr;
}

inline void AttachVertShaderEntry(engine::Shader* shader, engine::ShaderObject* stage) {
    if (shader)
        engine::ShaderObject::Attach(shader->program.get(), stage, engine::ShaderStage::kVertex);
}

inline void AttachFragShaderEntry(engine::Shader* shader, engine::ShaderObject* stage) {
    if (shader)
        engine::ShaderObject::Attach(shader->program.get(), stage, engine::ShaderStage::kFragment);
}

inline void DeleteVertShaderEntry(engine::ShaderObject* stage) {
    if (stage) engine::ShaderObject::Delete(stage);
}

inline void DeleteFragShaderEntry(engine::ShaderObject* stage) {
    if (stage) engine::ShaderObject::Delete(stage);
}

}  // namespace lumora

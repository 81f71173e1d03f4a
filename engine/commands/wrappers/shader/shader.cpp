#include "engine/commands/wrappers/shader/shader.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/shader_entries.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/shader/missing_files.h"
#include "engine/commands/wrappers/world/global3d.h"

namespace lumora {

template class ObjectWrapper<TShader, engine::Shader>;

std::shared_ptr<TShader> TShader::LoadShader(const std::string& name,
                                             const std::string& vertex_file,
                                             const std::string& fragment_file) {
    LogMissingShaderFiles({vertex_file, fragment_file});
    return CreateObject(LoadShaderEntry(name, vertex_file, fragment_file));
}

std::shared_ptr<TShader> TShader::CreateShader(const std::string& name,
                                               const std::string& vertex_source,
                                               const std::string& fragment_source) {
    return CreateObject(CreateShaderEntry(name, vertex_source, fragment_source));
}

std::shared_ptr<TShader> TShader::LoadShaderVGF(const std::string& name,
                                                const std::string& vertex_file,
                                                const std::string& geometry_file,
                                                const std::string& fragment_file) {
    LogMissingShaderFiles({vertex_file, geometry_file, fragment_file});
    return CreateObject(LoadShaderVGFEntry(name, vertex_file, geometry_file, fragment_file));
}

std::shared_ptr<TShader> TShader::CreateShaderVGF(const std::string& name,
                                                  const std::string& vertex_source,
                                                  const std::string& geometry_source,
                                                  const std::string& fragment_source) {
    return CreateObject(
        CreateShaderVGFEntry(name, vertex_source, geometry_source, fragment_source));
}

std::shared_ptr<TShader> TShader::CreateShaderMaterial(const std::string& name) {
    return CreateObject(CreateShaderMaterialEntry(name));
}

void TShader::FreeShader() { FreeShaderEntry(instance); }

int TShader::GetShaderProgram() const { return GetShaderProgramEntry(instance); }

std::string TShader::FailureLog() const { return ShaderFailureLogEntry(instance); }

int TShader::LinkShader() { return LinkShaderEntry(instance); }

void TShader::ShadeSurface(Handle<TSurface> surface) {
    if (instance) ShadeSurfaceEntry(surface->instance, instance);
}

void TShader::ShadeMesh(Handle<TMesh> mesh) {
    if (instance) ShadeMeshEntry(mesh->object(), instance);
}

void TShader::ShadeEntity(Handle<TEntity> entity) {
    if (instance) ShadeEntityEntry(entity->instance, instance);
}

void TShader::AmbientShader() {
    if (!instance) return;
    AmbientShaderEntry(instance);
    TGlobal3D::ambient_shader = this;
}

std::shared_ptr<TTexture> TShader::ShaderTexture(Handle<TTexture> texture, const std::string& input,
                                                 int slot) {
    return TTexture::CreateObject(ShaderTextureEntry(instance, texture->instance, input, slot));
}

void TShader::ShaderMaterial(Handle<TMaterial> material, const std::string& input, int slot) {
    ShaderMaterialEntry(instance, material->instance, input, slot);
}

void TShader::SetFloat(const std::string& input, float x) { SetFloatEntry(instance, input, x); }

void TShader::SetFloat2(const std::string& input, float x, float y) {
    SetFloat2Entry(instance, input, x, y);
}

void TShader::SetFloat3(const std::string& input, float x, float y, float z) {
    SetFloat3Entry(instance, input, x, y, z);
}

void TShader::SetFloat4(const std::string& input, float x, float y, float z, float w) {
    SetFloat4Entry(instance, input, x, y, z, w);
}

void TShader::SetInteger(const std::string& input, int x) { SetIntegerEntry(instance, input, x); }

void TShader::SetInteger2(const std::string& input, int x, int y) {
    SetInteger2Entry(instance, input, x, y);
}

void TShader::SetInteger3(const std::string& input, int x, int y, int z) {
    SetInteger3Entry(instance, input, x, y, z);
}

void TShader::SetInteger4(const std::string& input, int x, int y, int z, int w) {
    SetInteger4Entry(instance, input, x, y, z, w);
}

void TShader::UseFloat(const std::string& input, float& x) { UseFloatEntry(instance, input, &x); }

void TShader::UseFloat2(const std::string& input, float& x, float& y) {
    UseFloat2Entry(instance, input, &x, &y);
}

void TShader::UseFloat3(const std::string& input, float& x, float& y, float& z) {
    UseFloat3Entry(instance, input, &x, &y, &z);
}

void TShader::UseFloat4(const std::string& input, float& x, float& y, float& z, float& w) {
    UseFloat4Entry(instance, input, &x, &y, &z, &w);
}

void TShader::UseInteger(const std::string& input, int& x) { UseIntegerEntry(instance, input, &x); }

void TShader::UseInteger2(const std::string& input, int& x, int& y) {
    UseInteger2Entry(instance, input, &x, &y);
}

void TShader::UseInteger3(const std::string& input, int& x, int& y, int& z) {
    UseInteger3Entry(instance, input, &x, &y, &z);
}

void TShader::UseInteger4(const std::string& input, int& x, int& y, int& z, int& w) {
    UseInteger4Entry(instance, input, &x, &y, &z, &w);
}

void TShader::UseMatrix(const std::string& input, int mode) {
    UseMatrixEntry(instance, input, mode);
}

void TShader::UseEntity(const std::string& input, Handle<TEntity> entity, int mode) {
    UseEntityEntry(instance, input, entity->instance, mode);
}

void TShader::UseSurface(const std::string& input, Handle<TSurface> surface, int selector) {
    if (!surface.released()) UseSurfaceEntry(instance, input, surface->instance, selector);
}

void TShader::ShaderFunction(const std::function<void()>& before,
                             const std::function<void()>& after) {
    ShaderFunctionEntry(instance, before, after);
}

}  // namespace lumora

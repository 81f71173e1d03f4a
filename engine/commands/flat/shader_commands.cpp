#include "engine/commands/commands.h"

#include "engine/commands/entries/shader_entries.h"

namespace lumora {

std::shared_ptr<TShader> LoadShader(const std::string& name, const std::string& vertex_file,
                                    const std::string& fragment_file) {
    return TShader::LoadShader(name, vertex_file, fragment_file);
}

std::shared_ptr<TShader> CreateShader(const std::string& name, const std::string& vertex_source,
                                      const std::string& fragment_source) {
    return TShader::CreateShader(name, vertex_source, fragment_source);
}

std::shared_ptr<TShader> LoadShaderVGF(const std::string& name, const std::string& vertex_file,
                                       const std::string& geometry_file,
                                       const std::string& fragment_file) {
    return TShader::LoadShaderVGF(name, vertex_file, geometry_file, fragment_file);
}

std::shared_ptr<TShader> CreateShaderVGF(const std::string& name, const std::string& vertex_source,
                                         const std::string& geometry_source,
                                         const std::string& fragment_source) {
    return TShader::CreateShaderVGF(name, vertex_source, geometry_source, fragment_source);
}

void FreeShader(Handle<TShader> shader) { shader->FreeShader(); }

int GetShaderProgram(Handle<TShader> shader) { return shader->GetShaderProgram(); }

std::shared_ptr<TShader> CreateShaderMaterial(const std::string& name) {
    return TShader::CreateShaderMaterial(name);
}

int LinkShader(Handle<TShader> shader) { return shader->LinkShader(); }

void ShadeSurface(Handle<TSurface> surface, Handle<TShader> shader) {
    if (!shader.released()) ShadeSurfaceEntry(surface->instance, shader->instance);
}

void ShadeMesh(Handle<TMesh> mesh, Handle<TShader> shader) {
    if (!shader.released()) ShadeMeshEntry(mesh->object(), shader->instance);
}

void ShadeEntity(Handle<TEntity> entity, Handle<TShader> shader) {
    if (!shader.released()) ShadeEntityEntry(entity->instance, shader->instance);
}

void AmbientShader(Handle<TShader> shader) { shader->AmbientShader(); }

std::shared_ptr<TTexture> ShaderTexture(Handle<TShader> shader, Handle<TTexture> texture,
                                        const std::string& input, int slot) {
    return shader->ShaderTexture(texture, input, slot);
}

void ShaderMaterial(Handle<TShader> shader, Handle<TMaterial> material, const std::string& input,
                    int slot) {
    shader->ShaderMaterial(material, input, slot);
}

void SetFloat(Handle<TShader> shader, const std::string& input, float x) {
    shader->SetFloat(input, x);
}

void SetFloat2(Handle<TShader> shader, const std::string& input, float x, float y) {
    shader->SetFloat2(input, x, y);
}

void SetFloat3(Handle<TShader> shader, const std::string& input, float x, float y, float z) {
    shader->SetFloat3(input, x, y, z);
}

void SetFloat4(Handle<TShader> shader, const std::string& input, float x, float y, float z,
               float w) {
    shader->SetFloat4(input, x, y, z, w);
}

void SetInteger(Handle<TShader> shader, const std::string& input, int x) {
    shader->SetInteger(input, x);
}

void SetInteger2(Handle<TShader> shader, const std::string& input, int x, int y) {
    shader->SetInteger2(input, x, y);
}

void SetInteger3(Handle<TShader> shader, const std::string& input, int x, int y, int z) {
    shader->SetInteger3(input, x, y, z);
}

void SetInteger4(Handle<TShader> shader, const std::string& input, int x, int y, int z, int w) {
    shader->SetInteger4(input, x, y, z, w);
}

void UseFloat(Handle<TShader> shader, const std::string& input, float& x) {
    shader->UseFloat(input, x);
}

void UseFloat2(Handle<TShader> shader, const std::string& input, float& x, float& y) {
    shader->UseFloat2(input, x, y);
}

void UseFloat3(Handle<TShader> shader, const std::string& input, float& x, float& y, float& z) {
    shader->UseFloat3(input, x, y, z);
}

void UseFloat4(Handle<TShader> shader, const std::string& input, float& x, float& y, float& z,
               float& w) {
    shader->UseFloat4(input, x, y, z, w);
}

void UseInteger(Handle<TShader> shader, const std::string& input, int& x) {
    shader->UseInteger(input, x);
}

void UseInteger2(Handle<TShader> shader, const std::string& input, int& x, int& y) {
    shader->UseInteger2(input, x, y);
}

void UseInteger3(Handle<TShader> shader, const std::string& input, int& x, int& y, int& z) {
    shader->UseInteger3(input, x, y, z);
}

void UseInteger4(Handle<TShader> shader, const std::string& input, int& x, int& y, int& z, int& w) {
    shader->UseInteger4(input, x, y, z, w);
}

void UseMatrix(Handle<TShader> shader, const std::string& input, int mode) {
    shader->UseMatrix(input, mode);
}

void UseEntity(Handle<TShader> shader, const std::string& input, Handle<TEntity> entity, int mode) {
    shader->UseEntity(input, entity, mode);
}

void UseSurface(Handle<TShader> shader, const std::string& input, Handle<TSurface> surface,
                int selector) {
    shader->UseSurface(input, surface, selector);
}

void ShaderFunction(Handle<TShader> shader, const std::function<void()>& before,
                    const std::function<void()>& after) {
    shader->ShaderFunction(before, after);
}

std::shared_ptr<TShaderObject> CreateVertShader(Handle<TShader> shader, const std::string& file) {
    return TShaderObject::CreateVertShader(shader, file);
}

std::shared_ptr<TShaderObject> CreateFragShader(Handle<TShader> shader, const std::string& file) {
    return TShaderObject::CreateFragShader(shader, file);
}

std::shared_ptr<TShaderObject> CreateVertShaderString(Handle<TShader> shader,
                                                      const std::string& source) {
    return TShaderObject::CreateVertShaderString(shader, source);
}

std::shared_ptr<TShaderObject> CreateFragShaderString(Handle<TShader> shader,
                                                      const std::string& source) {
    return TShaderObject::CreateFragShaderString(shader, source);
}

void AttachVertShader(Handle<TShader> shader, Handle<TShaderObject> stage) {
    stage->AttachVertShader(shader);
}

void AttachFragShader(Handle<TShader> shader, Handle<TShaderObject> stage) {
    stage->AttachFragShader(shader);
}

void DeleteVertShader(Handle<TShaderObject> stage) { stage->DeleteVertShader(); }

void DeleteFragShader(Handle<TShaderObject> stage) { stage->DeleteFragShader(); }

}  // namespace lumora

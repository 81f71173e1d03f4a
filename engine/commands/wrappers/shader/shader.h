#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A GLSL program with its textures and inputs. commands.h tells what the operations do.
class TShader : public ObjectWrapper<TShader, engine::Shader> {
public:
    // ---- Life ----

    static std::shared_ptr<TShader> LoadShader(const std::string& name,
                                               const std::string& vertex_file,
                                               const std::string& fragment_file);
    static std::shared_ptr<TShader> CreateShader(const std::string& name,
                                                 const std::string& vertex_source,
                                                 const std::string& fragment_source);
    static std::shared_ptr<TShader> LoadShaderVGF(const std::string& name,
                                                  const std::string& vertex_file,
                                                  const std::string& geometry_file,
                                                  const std::string& fragment_file);
    static std::shared_ptr<TShader> CreateShaderVGF(const std::string& name,
                                                    const std::string& vertex_source,
                                                    const std::string& geometry_source,
                                                    const std::string& fragment_source);
    static std::shared_ptr<TShader> CreateShaderMaterial(const std::string& name);
    void FreeShader();
    int GetShaderProgram() const;
    /// Empty when every stage loaded and the program linked; else the file's name and the reason.
    std::string FailureLog() const;
    int LinkShader();

    // ---- Applying it ----

    void ShadeSurface(Handle<TSurface> surface);
    void ShadeMesh(Handle<TMesh> mesh);
    void ShadeEntity(Handle<TEntity> entity);
    void AmbientShader();

    // ---- Its inputs ----

    std::shared_ptr<TTexture> ShaderTexture(Handle<TTexture> texture, const std::string& input,
                                            int slot = 0);
    void ShaderMaterial(Handle<TMaterial> material, const std::string& input, int slot = 0);

    void SetFloat(const std::string& input, float x);
    void SetFloat2(const std::string& input, float x, float y);
    void SetFloat3(const std::string& input, float x, float y, float z);
    void SetFloat4(const std::string& input, float x, float y, float z, float w);
    void SetInteger(const std::string& input, int x);
    void SetInteger2(const std::string& input, int x, int y);
    void SetInteger3(const std::string& input, int x, int y, int z);
    void SetInteger4(const std::string& input, int x, int y, int z, int w);

    // The variables are read at every draw, so they must outlive the shader's use.
    void UseFloat(const std::string& input, float& x);
    void UseFloat2(const std::string& input, float& x, float& y);
    void UseFloat3(const std::string& input, float& x, float& y, float& z);
    void UseFloat4(const std::string& input, float& x, float& y, float& z, float& w);
    void UseInteger(const std::string& input, int& x);
    void UseInteger2(const std::string& input, int& x, int& y);
    void UseInteger3(const std::string& input, int& x, int& y, int& z);
    void UseInteger4(const std::string& input, int& x, int& y, int& z, int& w);

    void UseMatrix(const std::string& input, int mode);
    void UseEntity(const std::string& input, Handle<TEntity> entity, int mode = 0);
    void UseSurface(const std::string& input, Handle<TSurface> surface, int selector);
    void ShaderFunction(const std::function<void()>& before, const std::function<void()>& after);

    static constexpr TPtrMap<TShader> shader_map{};
};

}  // namespace lumora

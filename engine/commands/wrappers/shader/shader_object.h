#pragma once

#include <memory>
#include <string>

#include "engine/commands/binding/binding.h"

namespace lumora {

/// One compiled GLSL stage. It lives until it is deleted, or a shader that it is attached to is
/// freed.
class TShaderObject : public ObjectWrapper<TShaderObject, engine::ShaderObject> {
public:
    // These compile a stage without attaching it. Null on failure; see `TShader::FailureLog`.
    static std::shared_ptr<TShaderObject> CreateVertShader(Handle<TShader> shader,
                                                           const std::string& file);
    static std::shared_ptr<TShaderObject> CreateFragShader(Handle<TShader> shader,
                                                           const std::string& file);
    static std::shared_ptr<TShaderObject> CreateVertShaderString(Handle<TShader> shader,
                                                                 const std::string& source);
    static std::shared_ptr<TShaderObject> CreateFragShaderString(Handle<TShader> shader,
                                                                 const std::string& source);

    void AttachVertShader(Handle<TShader> shader);
    void AttachFragShader(Handle<TShader> shader);
    // Either takes the stage out of every program and frees it.
    void DeleteVertShader();
    void DeleteFragShader();

    static constexpr TPtrMap<TShaderObject> shaderobject_map{};
};

}  // namespace lumora

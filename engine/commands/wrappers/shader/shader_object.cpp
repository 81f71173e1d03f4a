#include "engine/commands/wrappers/shader/shader_object.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/shader_entries.h"
#include "engine/commands/wrappers/shader/missing_files.h"
#include "engine/commands/wrappers/shader/shader.h"

namespace lumora {

template class ObjectWrapper<TShaderObject, engine::ShaderObject>;

std::shared_ptr<TShaderObject> TShaderObject::CreateVertShader(Handle<TShader> shader,
                                                               const std::string& file) {
    LogMissingShaderFiles({file});
    return CreateObject(CreateVertShaderEntry(shader->instance, file));
}

std::shared_ptr<TShaderObject> TShaderObject::CreateFragShader(Handle<TShader> shader,
                                                               const std::string& file) {
    LogMissingShaderFiles({file});
    return CreateObject(CreateFragShaderEntry(shader->instance, file));
}

std::shared_ptr<TShaderObject> TShaderObject::CreateVertShaderString(Handle<TShader> shader,
                                                                     const std::string& source) {
    return CreateObject(CreateVertShaderStringEntry(shader->instance, source));
}

std::shared_ptr<TShaderObject> TShaderObject::CreateFragShaderString(Handle<TShader> shader,
                                                                     const std::string& source) {
    return CreateObject(CreateFragShaderStringEntry(shader->instance, source));
}

void TShaderObject::AttachVertShader(Handle<TShader> shader) {
    AttachVertShaderEntry(shader->instance, instance);
}

void TShaderObject::AttachFragShader(Handle<TShader> shader) {
    AttachFragShaderEntry(shader->instance, instance);
}

void TShaderObject::DeleteVertShader() { DeleteVertShaderEntry(instance); }

void TShaderObject::DeleteFragShader() { DeleteFragShaderEntry(instance); }

}  // namespace lumora

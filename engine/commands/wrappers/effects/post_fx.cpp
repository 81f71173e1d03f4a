#include "engine/commands/wrappers/effects/post_fx.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/postfx_entries.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/shader/shader.h"

namespace lumora {

template class ObjectWrapper<TPostFX, engine::PostFX>;

std::shared_ptr<TPostFX> TPostFX::CreatePostFX(Handle<TCamera> camera, int passes) {
    return CreateObject(CreatePostFXEntry(camera->object(), passes));
}

void TPostFX::AddRenderTarget(int pass, int count, int depth, int bits, float factor) {
    AddRenderTargetEntry(instance, pass, count, depth, bits, factor);
}

void TPostFX::PostFXShader(int pass, Handle<TShader> shader) {
    if (!shader.released()) PostFXShaderEntry(instance, pass, shader->instance);
}

void TPostFX::PostFXShaderPass(int pass, const std::string& input, int value) {
    PostFXShaderPassEntry(instance, pass, input, value);
}

void TPostFX::PostFXBuffer(int pass, int source, int index, int unit) {
    PostFXBufferEntry(instance, pass, source, index, unit);
}

void TPostFX::PostFXTexture(int pass, Handle<TTexture> texture, int unit, int frame) {
    PostFXTextureEntry(instance, pass, texture->instance, unit, frame);
}

void TPostFX::PostFXFunction(int pass, const std::function<void()>& callback) {
    PostFXFunctionEntry(instance, pass, callback);
}

}  // namespace lumora

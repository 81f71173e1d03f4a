#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TPostFX> CreatePostFX(Handle<TCamera> camera, int passes) {
    return TPostFX::CreatePostFX(camera, passes);
}

void AddRenderTarget(Handle<TPostFX> postfx, int pass, int count, int depth, int bits,
                     float factor) {
    postfx->AddRenderTarget(pass, count, depth, bits, factor);
}

void PostFXShader(Handle<TPostFX> postfx, int pass, Handle<TShader> shader) {
    postfx->PostFXShader(pass, shader);
}

void PostFXShaderPass(Handle<TPostFX> postfx, int pass, const std::string& input, int value) {
    postfx->PostFXShaderPass(pass, input, value);
}

void PostFXBuffer(Handle<TPostFX> postfx, int pass, int source, int index, int unit) {
    postfx->PostFXBuffer(pass, source, index, unit);
}

void PostFXTexture(Handle<TPostFX> postfx, int pass, Handle<TTexture> texture, int unit,
                   int frame) {
    postfx->PostFXTexture(pass, texture, unit, frame);
}

void PostFXFunction(Handle<TPostFX> postfx, int pass, const std::function<void()>& callback) {
    postfx->PostFXFunction(pass, callback);
}

}  // namespace lumora

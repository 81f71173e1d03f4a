#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/scene/camera.h"
#include "engine/geometry/postfx/post_fx.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

inline engine::PostFX* CreatePostFXEntry(engine::Camera* camera, int passes) {
    return engine::PostFX::CreatePostFX(camera, passes);
}

inline void AddRenderTargetEntry(engine::PostFX* postfx, int pass, int count, int depth, int bits,
                                 float factor) {
    if (postfx) postfx->AddRenderTarget(pass, count, depth != 0, bits, factor);
}

inline void PostFXShaderEntry(engine::PostFX* postfx, int pass, engine::Shader* shader) {
    if (postfx) postfx->PostFXShader(pass, shader);
}

inline void PostFXShaderPassEntry(engine::PostFX* postfx, int pass, const std::string& input,
                                  int value) {
    if (postfx) postfx->PostFXShaderPass(pass, input, value);
}

inline void PostFXBufferEntry(engine::PostFX* postfx, int pass, int source, int target, int unit) {
    if (postfx) postfx->PostFXBuffer(pass, source, target, unit);
}

inline void PostFXTextureEntry(engine::PostFX* postfx, int pass, engine::Texture* texture, int unit,
                               int frame) {
    if (postfx) postfx->PostFXTexture(pass, texture, unit, frame);
}

inline void PostFXFunctionEntry(engine::PostFX* postfx, int pass, std::function<void()> callback) {
    if (postfx) postfx->PostFXFunction(pass, std::move(callback));
}

}  // namespace lumora

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A chain of full-screen passes over what a camera sees. commands.h tells what the operations
/// do. It lives until the end of the program; its `exists` stays 0.
class TPostFX : public ObjectWrapper<TPostFX, engine::PostFX> {
public:
    static std::shared_ptr<TPostFX> CreatePostFX(Handle<TCamera> camera, int passes);

    void AddRenderTarget(int pass, int count, int depth, int bits, float factor);
    void PostFXShader(int pass, Handle<TShader> shader);
    void PostFXShaderPass(int pass, const std::string& input, int value);
    void PostFXBuffer(int pass, int source, int index, int unit);
    void PostFXTexture(int pass, Handle<TTexture> texture, int unit, int frame = 0);
    void PostFXFunction(int pass, const std::function<void()>& callback);

    static constexpr TPtrMap<TPostFX> postfx_map{};

private:
    void InitFields() override {}
};

}  // namespace lumora

#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A shader program with its textures and inputs.
class TShader : public ObjectWrapper<TShader, engine::Shader> {
public:
    static constexpr TPtrMap<TShader> shader_map{};
};

}  // namespace lumora

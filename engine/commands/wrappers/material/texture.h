#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// An image in GL, and how it is applied.
class TTexture : public ObjectWrapper<TTexture, engine::Texture> {
public:
    static constexpr TPtrMap<TTexture> tex_map{};

private:
    LifeLog log_{"TTexture"};
};

}  // namespace lumora

#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/render/texture_layer.h"
#include "engine/core/scene/brush.h"

namespace lumora::engine {

/// Room for the texture layers of one draw. It costs nothing while there are none.
class BrushLayers {
public:
    /// The layers of `over` and, in the slots that it leaves empty, those of `under`, by a mesh's
    /// rules. They live as long as this object.
    std::span<TextureLayer> Collect(const Brush& over, const Brush& under);

private:
    std::optional<std::array<TextureLayer, Brush::kTextureSlots>> layers_;
};

}  // namespace lumora::engine

#include "engine/core/render/brush_layers.h"

#include <algorithm>

#include "engine/geometry/texture/texture.h"

namespace lumora::engine {

std::span<TextureLayer> BrushLayers::Collect(const Brush& over, const Brush& under) {
    const int count = std::min(std::max(over.no_texs, under.no_texs), Brush::kTextureSlots);
    if (count <= 0) return {};
    auto& layers = layers_.emplace();
    for (int slot = 0; slot < count; ++slot) {
        const Brush& brush = over.tex[slot] ? over : under;
        if (const Texture* texture = brush.tex[slot]) {
            const auto cached = static_cast<unsigned>(brush.cache_frame[slot]);
            layers[slot] =
                TextureLayer::Of(*texture, texture->HasName(cached) ? cached : texture->texture);
        }
    }
    return std::span(layers).first(count);
}

}  // namespace lumora::engine

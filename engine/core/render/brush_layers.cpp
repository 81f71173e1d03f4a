#include "engine/core/render/brush_layers.h"

#include <algorithm>

#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

/// The name that the brush remembers, while the texture still owns it. A texture loaded again as
/// another kind of image has given its old names back to GL, which may hand them to another
/// texture.
unsigned CurrentName(const Texture& texture, int remembered) {
    const auto name = static_cast<unsigned>(remembered);
    const bool owned =
        name == texture.texture ||
        std::find(texture.frames.begin(), texture.frames.end(), name) != texture.frames.end();
    return owned ? name : texture.texture;
}

}  // namespace

std::span<TextureLayer> BrushLayers::Collect(const Brush& over, const Brush& under) {
    const int count = std::min(std::max(over.no_texs, under.no_texs), Brush::kTextureSlots);
    if (count <= 0) return {};
    auto& layers = layers_.emplace();
    for (int slot = 0; slot < count; ++slot) {
        const Brush& brush = over.tex[slot] ? over : under;
        if (const Texture* texture = brush.tex[slot]) {
            layers[slot] =
                TextureLayer::Of(*texture, CurrentName(*texture, brush.cache_frame[slot]));
        }
    }
    return std::span(layers).first(count);
}

}  // namespace lumora::engine

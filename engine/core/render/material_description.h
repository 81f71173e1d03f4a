#pragma once

#include <array>
#include <span>

#include "engine/core/render/texture_layer.h"

namespace lumora::engine {

class Shader;
class Terrain;

/// Red, green, blue and alpha, from 0 to 1.
using Rgba = std::array<float, 4>;

/// How a draw answers to light.
struct Reflectance {
    Rgba color = {1, 1, 1, 1};
    float specular = 0;
    bool back_faces_too = false;  ///< Whether GL's back material is set as well.

    bool operator==(const Reflectance&) const = default;
};

struct Blending {
    bool enabled = false;
    int mode = 0;  ///< A `Blend`. Any other number keeps the factors that GL holds.
    /// The GL factors of the custom mode.
    unsigned source = 0;
    unsigned destination = 0;
};

/// Everything that decides how geometry looks. Each kind of entity fills one by its own rules,
/// and `Draw` applies it.
struct MaterialDescription {
    /// Blended geometry writes no depth, and an `order` other than 0 ignores depth altogether.
    void SetBlendingAndDepth(bool blended, int order) {
        blending.enabled = blended;
        depth_test = order == 0;
        depth_write = depth_test && !blended;
    }

    Reflectance reflectance;
    Blending blending;
    bool depth_test = true;
    bool depth_write = true;
    int fx = 0;  ///< `Fx` bits.
    /// Layer i goes to texture unit i.
    std::span<const TextureLayer> layers;
    Shader* shader = nullptr;
    /// False leaves the shader's own textures unbound, so that it samples `layers`.
    bool shader_slots = true;
    /// The terrain being drawn, whose vertex records feed the shader's vertex attributes.
    const Terrain* terrain = nullptr;
};

}  // namespace lumora::engine

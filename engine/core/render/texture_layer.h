#pragma once

#include <optional>

#include "engine/core/base/flags.h"
#include "engine/core/render/geometry_view.h"
#include "engine/geometry/texture/texture_flags.h"

namespace lumora::engine {

class Texture;

/// One texture on one texture unit, and how it is sampled and combined with the units below.
struct TextureLayer {
    enum class Target { k2D, k3D, kCubeMap };
    enum class Filter { kNearest, kLinear, kMipmapped };

    /// The parameters that GL keeps with the texture itself.
    struct Sampling {
        Filter filter = Filter::kNearest;
        bool clamp_u = false;
        bool clamp_v = false;
        float anisotropy = 1;
    };

    /// How GL computes coordinates in place of the stored ones.
    enum class Generation {
        kNone,
        kObjectLinear,
        kSphereMap,
        kReflectionMap,
        kNormalMap,
        kUnchanged,  ///< In whatever mode the unit was last given.
    };

    /// Applied to the coordinates: scale, then rotation (degrees), then offset.
    struct Placement {
        float u_pos = 0, v_pos = 0;
        float angle = 0;
        float u_scale = 1, v_scale = 1;

        bool operator==(const Placement&) const = default;
    };

    /// A mesh's rules for the frame with the GL name `name`. Other renderers amend the result.
    static TextureLayer Of(const Texture& texture, unsigned name);

    /// Makes the layer modulate if its blend is one of those that only meshes support.
    void LimitToBasicBlends();

    unsigned name = 0;  ///< 0 leaves the unit unused.
    Target target = Target::k2D;
    std::optional<Sampling> sampling;  ///< None: as the texture has them.
    bool second_set = false;           ///< Which of the geometry's coordinate sets is read.
    Generation generation = Generation::kNone;
    Placement placement;
    bool mirrored = false;  ///< Turns generated coordinates the right way up for an image.
    bool masked = false;    ///< Discards clear texels. The last layer of a draw decides.
    int blend = Bits(LayerBlend::kModulate);  ///< A `LayerBlend`.
    /// Holds the weight of an interpolating blend and the entries of a custom one.
    const Texture* blend_source = nullptr;
};

/// Sets the unit up. Units that only shaders can reach just get the texture; units that the
/// driver lacks are passed over. Needs a `DrawScope`.
void BindLayer(int unit, const TextureLayer& layer, const GeometryView& geometry);

/// Switches texturing off on the first `count` units and leaves unit 0 selected.
void UnbindLayers(int count);

}  // namespace lumora::engine

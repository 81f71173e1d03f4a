#pragma once

#include <string>

#include "engine/geometry/texture/texture.h"

namespace lumora::engine {

/// A 3D texture, for a shader's texture slot. It is listed and freed like any loaded texture, but
/// never shared.
class Material : public Texture {
public:
    /// Stacks the first `slice_count` cells of an image; the top left one lies at depth 0.
    /// `first` has no effect. Null and an error line when the image does not hold that many.
    static Material* LoadMaterial(const std::string& file, int flags, int slice_width,
                                  int slice_height, int first, int slice_count);
};

}  // namespace lumora::engine

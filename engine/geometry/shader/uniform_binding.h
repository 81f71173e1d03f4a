#pragma once

#include <array>
#include <functional>

#include "engine/core/base/ref.h"
#include "engine/core/math/matrix.h"

namespace lumora::engine {

class Entity;
class Surface;
class Terrain;
struct GeometryView;

/// The array of a surface that feeds a vertex attribute.
enum class VertexArray { kPositions = 1, kTexCoords0, kTexCoords1, kNormals, kRgb, kRgba };

/// An input of a shader that is evaluated anew at every draw.
struct UniformBinding {
    enum class Kind {
        kFloats,
        kFloatAttribute,
        kIntegers,
        kEntityMatrix,
        kEntityInverse,  ///< The rigid inverse: it does not undo a scale.
        kVertexArray,
        kModelMatrix,
        kViewMatrix,
        kProjectionMatrix,
        kModelViewMatrix,
        kCallbacks,
    };

    static constexpr int kMaxComponents = 4;

    /// Gives the input its present value. The program must be current; `drawn` may be null, and
    /// so may `terrain`, which when given is what `drawn` shows.
    void Upload(const Matrix& model, const GeometryView* drawn,
                const Terrain* terrain = nullptr) const;
    /// Undoes what `Upload` has switched on.
    void Release() const;

    Kind kind = Kind::kFloats;
    int location = -1;

    /// The caller's variables; the first `components` of one array are used.
    int components = 0;
    std::array<const float*, kMaxComponents> floats{};
    std::array<const int*, kMaxComponents> integers{};

    Ref<Entity> entity{};
    Ref<Surface> surface{};  ///< Null: whatever is being drawn.
    int selector = 0;        ///< A `VertexArray`.
    std::function<void()> on{}, off{};
};

/// Feeds the attribute at `location` from the terrain's vertex records, which the terrain draws
/// from: a `VertexArray` other than the colours, with both texture sets read from set 0 of the
/// records. Nothing without a record for every vertex drawn, or for a colour selector.
void BindTerrainAttribute(int location, const Terrain& terrain, int selector);

}  // namespace lumora::engine

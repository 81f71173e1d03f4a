#pragma once

#include <array>
#include <functional>

#include "engine/core/base/ref.h"

namespace lumora::engine {

class Entity;
class Surface;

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

}  // namespace lumora::engine

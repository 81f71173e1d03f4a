#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

/// A view of the vertex animation of one surface.
///
/// The base surface holds the positions of every key, block after block, in its `vert_coords`. The
/// animation surface holds the posed positions, and in `vert_weight4` the ascending key times.
class VertexKeys {
public:
    VertexKeys(Surface& base, Surface& pose) : base_(base), pose_(pose) {}

    /// Gives a still surface two equal keys, at frames 0 and `length`, and makes its pose.
    static std::shared_ptr<Surface> Begin(Surface& base, int length);

    /// Holds the last key after its time, and extrapolates before the first.
    void PoseAt(float time);
    /// Moves the pose by `fraction` of its way to the first key at or after `time`.
    void BlendTowards(float time, float fraction);

    /// Adds a key at `time`: the first key, with `move(Vector)` applied to each position as it is
    /// stored, in GL's coordinates.
    template <class Function>
    void Insert(float time, const Function& move) {
        const std::span<float> block = InsertCopyOfFirst(time);
        for (std::size_t i = 0; i < block.size(); i += kAxes) {
            const Vector moved = move(Vector{block[i], block[i + 1], block[i + 2]});
            for (int axis = 0; axis < kAxes; ++axis) block[i + axis] = moved[axis];
        }
    }

private:
    static constexpr int kAxes = 3;

    std::size_t BlockSize() const { return std::size_t{kAxes} * pose_.StoredVertices(); }
    /// Only those whose block is there.
    std::span<const float> Times() const;
    /// The number of keys when there is none.
    std::size_t FirstKeyFrom(float time) const;
    std::span<float> Block(std::size_t key) const;
    std::span<float> InsertCopyOfFirst(float time);
    void Mix(std::span<const float> from, std::span<const float> to, float fraction);

    Surface& base_;
    Surface& pose_;
};

}  // namespace lumora::engine

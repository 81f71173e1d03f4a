#include "engine/core/animation/vertex_keys.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lumora::engine {

std::shared_ptr<Surface> VertexKeys::Begin(Surface& base, int length) {
    base.vert_coords.resize(std::size_t{kAxes} * base.StoredVertices());  // Drops the spare room.
    std::shared_ptr<Surface> pose = base.ClonePositions();
    const std::vector<float>& still = pose->vert_coords;
    base.vert_coords.insert(base.vert_coords.end(), still.begin(), still.end());
    pose->vert_weight4 = {0, static_cast<float>(length)};
    return pose;
}

void VertexKeys::PoseAt(float time) {
    const std::span<const float> times = Times();
    if (times.empty()) return;
    const std::size_t last = times.size() - 1;
    const std::size_t next = FirstKeyFrom(time);
    if (next > last) {
        Mix(Block(last), Block(last), 0);
        return;
    }
    const std::size_t previous = next > 0 ? next - 1 : last;
    const float gap = times[next] - times[previous];
    Mix(Block(previous), Block(next), (time - times[previous]) / (gap != 0 ? gap : 1));
}

void VertexKeys::BlendTowards(float time, float fraction) {
    if (Times().empty()) return;
    const std::size_t key = FirstKeyFrom(time);
    Mix(pose_.vert_coords, Block(key < Times().size() ? key : 0), fraction);
}

std::span<const float> VertexKeys::Times() const {
    if (BlockSize() == 0) return {};
    const std::span<const float> times = pose_.vert_weight4;
    return times.first(std::min(times.size(), base_.vert_coords.size() / BlockSize()));
}

std::size_t VertexKeys::FirstKeyFrom(float time) const {
    const std::span<const float> times = Times();
    return std::lower_bound(times.begin(), times.end(), time) - times.begin();
}

std::span<float> VertexKeys::Block(std::size_t key) const {
    return std::span(base_.vert_coords).subspan(key * BlockSize(), BlockSize());
}

std::span<float> VertexKeys::InsertCopyOfFirst(float time) {
    if (Times().empty()) return {};
    const std::size_t key = FirstKeyFrom(time);
    const std::span<const float> first = Block(0);
    const std::vector<float> copy(first.begin(), first.end());
    base_.vert_coords.insert(
        base_.vert_coords.begin() + static_cast<std::ptrdiff_t>(key * copy.size()), copy.begin(),
        copy.end());
    base_.MarkChanged(Changed::kPositions);
    pose_.vert_weight4.insert(pose_.vert_weight4.begin() + static_cast<std::ptrdiff_t>(key), time);
    return Block(key);
}

void VertexKeys::Mix(std::span<const float> from, std::span<const float> to, float fraction) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        pose_.vert_coords[i] = to[i] * fraction + from[i] * (1 - fraction);
    }
    pose_.MarkChanged(Changed::kPositions);
}

}  // namespace lumora::engine

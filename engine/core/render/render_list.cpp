#include "engine/core/render/render_list.h"

#include <algorithm>
#include <compare>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

/// Larger ranks are drawn first.
struct Rank {
    int order = 0;
    bool opaque = false;  ///< Only set at order 0,
    float distance = 0;   ///< and this only for the transparent meshes of that order.

    static Rank Of(const Mesh& mesh) {
        if (mesh.order != 0) return {.order = mesh.order};
        return mesh.alpha_order > 0 ? Rank{.distance = mesh.alpha_order} : Rank{.opaque = true};
    }

    /// Among equals, whether a mesh goes before those that were added earlier.
    bool NewestFirst() const { return order > 0 || opaque; }

    auto operator<=>(const Rank&) const = default;
};

/// Sums `amount(const Surface&)` over the listed surfaces that have something to draw.
template <class Amount>
int SumRendered(Amount amount) {
    unsigned sum = 0;
    for (const Mesh* mesh : Camera::render_list) {
        for (const auto& surface : mesh->surf_list) {
            if (surface->no_verts > 0 && surface->no_tris > 0) sum += amount(*surface);
        }
    }
    return static_cast<int>(sum);
}

}  // namespace

struct RenderListBuilder::Entry {
    Rank rank;
    int arrival;
    Ref<Mesh> mesh;
};

std::vector<RenderListBuilder::Entry> RenderListBuilder::spare_room_;

RenderListBuilder::RenderListBuilder(Registry<Mesh>& list)
    : list_(list), waiting_(std::move(spare_room_)) {
    list_.Clear();
    waiting_.clear();
}

RenderListBuilder::~RenderListBuilder() {
    waiting_.clear();
    spare_room_ = std::move(waiting_);
}

void RenderListBuilder::Add(Mesh& mesh) {
    const Rank rank = Rank::Of(mesh);
    if (rank.opaque) {
        list_.Insert(0, mesh);  // The common case needs no sorting.
    } else {
        waiting_.push_back({rank, static_cast<int>(waiting_.size()), &mesh});
    }
}

void RenderListBuilder::Finish() {
    std::sort(waiting_.begin(), waiting_.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        return a.rank.NewestFirst() ? a.arrival > b.arrival : a.arrival < b.arrival;
    });
    int before_opaque = 0;
    for (const Entry& entry : waiting_) {
        if (!entry.mesh) continue;
        list_.Insert(entry.rank.order > 0 ? before_opaque++ : list_.size(), *entry.mesh);
    }
    waiting_.clear();
}

void RenderListBuilder::InsertSorted(Registry<Mesh>& list, Mesh& mesh) {
    const Rank rank = Rank::Of(mesh);
    int index = 0;
    if (rank.NewestFirst()) {
        while (index < list.size() && Rank::Of(*list.at(index)) > rank) ++index;
    } else {
        index = list.size();
        while (index > 0 && Rank::Of(*list.at(index - 1)) < rank) --index;
    }
    list.Insert(index, mesh);
}

void Camera::RenderListAdd(Mesh& mesh) {
    if (pass_list_) return pass_list_->Add(mesh);
    RenderListBuilder::InsertSorted(render_list, mesh);
}

int Camera::TrisRendered() {
    return SumRendered([](const Surface& surface) { return surface.no_tris; });
}

int Camera::VertsRendered() {
    return SumRendered([](const Surface& surface) { return surface.no_verts; });
}

int Camera::SurfsRendered() {
    return SumRendered([](const Surface&) { return 1; });
}

}  // namespace lumora::engine

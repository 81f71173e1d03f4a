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

struct Entry {
    Rank rank;
    int arrival;
    Ref<Mesh> mesh;
};

/// The meshes that wait to be sorted in. It keeps its capacity from pass to pass.
std::vector<Entry> waiting;

/// The list being filled by a camera pass, which entities that draw others (octrees) add to.
RenderListBuilder* building = nullptr;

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

RenderListBuilder::RenderListBuilder(Registry<Mesh>& list) : list_(list) {
    list_.Clear();
    waiting.clear();
    building = this;
}

void RenderListBuilder::Add(Mesh& mesh) {
    const Rank rank = Rank::Of(mesh);
    if (rank.opaque) {
        list_.Insert(0, mesh);  // The common case needs no sorting.
    } else {
        waiting.push_back({rank, static_cast<int>(waiting.size()), &mesh});
    }
}

void RenderListBuilder::Finish() {
    std::sort(waiting.begin(), waiting.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        return a.rank.NewestFirst() ? a.arrival > b.arrival : a.arrival < b.arrival;
    });
    int before_opaque = 0;
    for (const Entry& entry : waiting) {
        if (!entry.mesh) continue;
        list_.Insert(entry.rank.order > 0 ? before_opaque++ : list_.size(), *entry.mesh);
    }
    waiting.clear();
    building = nullptr;
}

void Camera::RenderListAdd(Mesh& mesh) {
    if (building) return building->Add(mesh);
    const Rank rank = Rank::Of(mesh);
    int index = 0;
    if (rank.NewestFirst()) {
        while (index < render_list.size() && Rank::Of(*render_list.at(index)) > rank) ++index;
    } else {
        index = render_list.size();
        while (index > 0 && Rank::Of(*render_list.at(index - 1)) < rank) --index;
    }
    render_list.Insert(index, mesh);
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

#pragma once

#include <vector>

#include "engine/core/base/registry.h"

namespace lumora::engine {

class Mesh;

/// Fills a render list in the order that `Camera::RenderListAdd` gives a finished one, but with one
/// sort in place of a scan for each mesh, and without allocating once the scene is steady. A
/// camera pass makes one for its walk over the scene.
class RenderListBuilder {
public:
    /// Empties the list.
    explicit RenderListBuilder(Registry<Mesh>& list);
    ~RenderListBuilder();
    RenderListBuilder(const RenderListBuilder&) = delete;
    RenderListBuilder& operator=(const RenderListBuilder&) = delete;

    void Add(Mesh& mesh);
    /// The list is complete only after this.
    void Finish();

    /// Inserts the mesh into a finished list at the place that a builder would have given it.
    static void InsertSorted(Registry<Mesh>& list, Mesh& mesh);

private:
    struct Entry;

    Registry<Mesh>& list_;
    /// The meshes that wait to be sorted in.
    std::vector<Entry> waiting_;
    /// The room of `waiting_`, handed from one builder to the next; it holds no meshes.
    static std::vector<Entry> spare_room_;
};

}  // namespace lumora::engine

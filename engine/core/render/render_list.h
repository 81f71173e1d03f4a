#pragma once

#include "engine/core/base/registry.h"

namespace lumora::engine {

class Mesh;

/// Fills a render list in the order that `Camera::RenderListAdd` would give, but with one sort in
/// place of a scan for each mesh, and without allocating once the scene is steady.
class RenderListBuilder {
public:
    /// Empties the list.
    explicit RenderListBuilder(Registry<Mesh>& list);

    void Add(Mesh& mesh);
    /// The list is complete only after this.
    void Finish();

private:
    Registry<Mesh>& list_;
};

}  // namespace lumora::engine

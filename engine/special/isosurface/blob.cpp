#include "engine/special/isosurface/blob.h"

#include <algorithm>
#include <cmath>

#include "engine/special/isosurface/fluid.h"

namespace lumora::engine {

Blob* Blob::CreateBlob(Fluid* fluid, float charge, Entity* parent) {
    Blob* const blob = Spawn<Blob>("Blob", parent);
    blob->charge = charge;
    blob->cull_radius = std::sqrt(3 * charge * charge);
    blob->fluid = fluid;
    if (fluid) fluid->blob_list.emplace_back(blob);
    return blob;
}

Blob::~Blob() {
    if (Fluid* const owner = fluid) std::erase(owner->blob_list, this);
}

Entity* Blob::Duplicate() {
    Blob* const copy = store.Make<Blob>();
    copy->charge = charge;
    return copy;
}

void Blob::FinishCopy(const Entity& source, const Copies& /*descendants*/) {
    const Blob& original = static_cast<const Blob&>(source);
    fluid = original.fluid.get();
    if (Fluid* const owner = fluid) owner->blob_list.emplace_back(this);
}

}  // namespace lumora::engine

#pragma once

#include "engine/core/base/ref.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

class Fluid;

/// A charge in its fluid's default field, which is the sum over the fluid's blobs of charge
/// divided by the squared distance.
class Blob : public Entity {
public:
    /// Joins the end of the fluid's blobs. A null parent means the scene root.
    static Blob* CreateBlob(Fluid* fluid, float charge, Entity* parent = nullptr);

    /// Leaves its fluid's blobs.
    ~Blob() override;

    float charge = 0;
    Ref<Fluid> fluid;  ///< Not owned.

protected:
    Entity* Duplicate() override;
    void FinishCopy(const Entity& source, const Copies& descendants) override;
    bool NamesRootAsParent() const override { return true; }
};

}  // namespace lumora::engine

#pragma once

#include "engine/core/scene/entity.h"

namespace lumora::engine {

/// An entity that draws nothing: a parent for others, or a point of reference.
class Pivot : public Entity {
public:
    static Pivot* CreatePivot(Entity* parent = nullptr) { return Spawn<Pivot>("Pivot", parent); }

protected:
    Entity* Duplicate() override { return store.Make<Pivot>(); }
    bool NamesRootAsParent() const override { return true; }
};

}  // namespace lumora::engine

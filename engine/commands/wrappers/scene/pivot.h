#pragma once

#include <memory>

#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// An entity that draws nothing: a parent for others, or a point of reference.
class TPivot : public EntityKind<TPivot, engine::Pivot> {
public:
    static std::shared_ptr<TPivot> CreatePivot(Handle<TEntity> parent = nullptr);

private:
    LifeLog log_{"TPivot"};
};

}  // namespace lumora

#pragma once

#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// An entity that carries geometry.
class TMesh : public EntityKind<TMesh, engine::Mesh> {
private:
    LifeLog log_{"TMesh"};
};

}  // namespace lumora

#pragma once

#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

/// A quad that turns to face the camera.
class TSprite : public EntityKind<TSprite, engine::Sprite, TMesh> {
private:
    LifeLog log_{"TSprite"};
};

}  // namespace lumora

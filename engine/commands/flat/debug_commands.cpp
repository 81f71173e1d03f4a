#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TEntity> DebugEntity(Handle<TEntity> entity, Handle<TCamera> camera) {
    return TDebug::DebugEntity(entity, camera);
}

void DebugWorld() { TDebug::DebugWorld(); }

}  // namespace lumora

#include "engine/commands/commands.h"

namespace lumora {

void EntityPickMode(Handle<TEntity> entity, int mode, int obscurer) {
    entity->EntityPickMode(mode, obscurer);
}

std::shared_ptr<TEntity> CameraPick(Handle<TCamera> camera, float x, float y) {
    return camera->CameraPick(x, y);
}

std::shared_ptr<TEntity> EntityPick(Handle<TEntity> entity, float range) {
    return entity->EntityPick(range);
}

std::shared_ptr<TEntity> LinePick(float x, float y, float z, float dx, float dy, float dz,
                                  float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}

int EntityVisible(Handle<TEntity> source, Handle<TEntity> destination) {
    return TPick::EntityVisible(source, destination);
}

float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
float PickedTime() { return TPick::PickedTime(); }
std::shared_ptr<TEntity> PickedEntity() { return TPick::PickedEntity(); }
std::shared_ptr<TSurface> PickedSurface() { return TPick::PickedSurface(); }
int PickedTriangle() { return TPick::PickedTriangle(); }

}  // namespace lumora

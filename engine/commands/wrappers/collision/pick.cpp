#include "engine/commands/wrappers/collision/pick.h"

#include "engine/commands/entries/data/collision_data.h"
#include "engine/commands/entries/pick_entries.h"

namespace lumora {

std::shared_ptr<TEntity> TPick::Pick(float x0, float y0, float z0, float x1, float y1, float z1,
                                     float radius) {
    return TEntity::GetObject(PickEntry(x0, y0, z0, x1, y1, z1, radius));
}

std::shared_ptr<TEntity> TPick::LinePick(float x, float y, float z, float dx, float dy, float dz,
                                         float radius) {
    return TEntity::GetObject(LinePickEntry(x, y, z, dx, dy, dz, radius));
}

std::shared_ptr<TEntity> TPick::EntityPick(Handle<TEntity> entity, float range) {
    return entity->EntityPick(range);
}

std::shared_ptr<TEntity> TPick::CameraPick(Handle<TCamera> camera, float x, float y) {
    return camera->CameraPick(x, y);
}

int TPick::EntityVisible(Handle<TEntity> source, Handle<TEntity> destination) {
    return EntityVisibleEntry(source->instance, destination->instance);
}

float TPick::PickedX() { return PickedXEntry(); }
float TPick::PickedY() { return PickedYEntry(); }
float TPick::PickedZ() { return PickedZEntry(); }
float TPick::PickedNX() { return PickedNXEntry(); }
float TPick::PickedNY() { return PickedNYEntry(); }
float TPick::PickedNZ() { return PickedNZEntry(); }
float TPick::PickedTime() { return PickedTimeEntry(); }
int TPick::PickedTriangle() { return PickedTriangleEntry(); }

std::shared_ptr<TEntity> TPick::PickedEntity() {
    picked_ent = TEntity::GetObject(PickedEntityEntry());
    return picked_ent;
}

std::shared_ptr<TSurface> TPick::PickedSurface() {
    picked_surface = TSurface::WrapperOfSurfaceOf(PickedEntityEntry(), PickedSurfaceEntry());
    return picked_surface;
}

// ---- What entities and cameras have of picking ----

void TEntity::EntityPickMode(int mode, int obscures) {
    EntityPickModeEntry(instance, mode, obscures);
}

std::shared_ptr<TEntity> TEntity::EntityPick(float range) const {
    return GetObject(EntityPickEntry(instance, range));
}

std::shared_ptr<TEntity> TEntity::LinePick(float x, float y, float z, float dx, float dy, float dz,
                                           float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}

int TEntity::EntityVisible(Handle<TEntity> source, Handle<TEntity> destination) {
    return TPick::EntityVisible(source, destination);
}

std::shared_ptr<TEntity> TCamera::CameraPick(float x, float y) {
    return TEntity::GetObject(CameraPickEntry(object(), x, y));
}

void TPick::DebugGlobals(int level, int base) {
    DebugGlobalsEntry(&kDumpKey<PickStatics>, "Pick", level, base);
}

}  // namespace lumora

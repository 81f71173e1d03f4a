#pragma once

#include "engine/core/collision/pick.h"
#include "engine/core/scene/camera.h"

namespace lumora {

inline void EntityPickModeEntry(engine::Entity* entity, int mode, int obscurer) {
    if (entity) entity->EntityPickMode(mode, obscurer);
}

inline engine::Entity* PickEntry(float x0, float y0, float z0, float x1, float y1, float z1,
                                 float radius) {
    return engine::Pick::Pick(x0, y0, z0, x1, y1, z1, radius);
}

inline engine::Entity* LinePickEntry(float x, float y, float z, float dx, float dy, float dz,
                                     float radius) {
    return engine::Pick::LinePick(x, y, z, dx, dy, dz, radius);
}

inline engine::Entity* EntityPickEntry(engine::Entity* entity, float range) {
    return entity ? engine::Pick::EntityPick(*entity, range) : nullptr;
}

inline engine::Entity* CameraPickEntry(engine::Camera* camera, float x, float y) {
    return camera ? engine::Pick::CameraPick(*camera, x, y) : nullptr;
}

inline int EntityVisibleEntry(engine::Entity* source, engine::Entity* destination) {
    return source && destination ? engine::Pick::EntityVisible(*source, *destination) : 0;
}

inline float PickedXEntry() { return engine::Pick::PickedX(); }
inline float PickedYEntry() { return engine::Pick::PickedY(); }
inline float PickedZEntry() { return engine::Pick::PickedZ(); }
inline float PickedNXEntry() { return engine::Pick::PickedNX(); }
inline float PickedNYEntry() { return engine::Pick::PickedNY(); }
inline float PickedNZEntry() { return engine::Pick::PickedNZ(); }
inline float PickedTimeEntry() { return engine::Pick::PickedTime(); }
inline engine::Entity* PickedEntityEntry() { return engine::Pick::PickedEntity(); }
inline engine::Surface* PickedSurfaceEntry() { return engine::Pick::PickedSurface(); }
inline int PickedTriangleEntry() { return engine::Pick::PickedTriangle(); }

}  // namespace lumora

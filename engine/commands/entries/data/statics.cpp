#include "engine/commands/entries/data/statics.h"

#include "engine/commands/entries/data/collision_data.h"
#include "engine/commands/entries/data/member_table.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"

namespace lumora {
namespace {

template <class Class>
Storage StaticOf(int id) {
    return MembersOf<Class>().Locate(nullptr, id);
}

}  // namespace

Storage LocateStatic(int class_id, int id) {
    switch (class_id) {
        case class_id::kAction: return StaticOf<engine::Action>(id);
        case class_id::kBrush: return StaticOf<engine::Brush>(id);
        case class_id::kCamera: return StaticOf<engine::Camera>(id);
        case class_id::kCollision: return StaticOf<CollisionStatics>(id);
        case class_id::kEntity: return StaticOf<engine::Entity>(id);
        case class_id::kLight: return StaticOf<engine::Light>(id);
        case class_id::kTexture: return StaticOf<engine::Texture>(id);
        case class_id::kWorld: return StaticOf<engine::Global3D>(id);
        case class_id::kPick: return StaticOf<PickStatics>(id);
        case class_id::kTerrain: return StaticOf<engine::Terrain>(id);
        case class_id::kShadowObject: return StaticOf<engine::ShadowObject>(id);
        default: return {};
    }
}

std::span<std::uint8_t> StaticByteEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Values<std::uint8_t>();
}

std::span<int> StaticIntEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Values<int>();
}

std::span<float> StaticFloatEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Values<float>();
}

engine::Entity* StaticObjectEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Target<engine::Pivot>();
}

engine::Entity* StaticEntityEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Target<engine::Entity>();
}

engine::Entity* StaticCameraEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Target<engine::Camera>();
}

engine::Surface* StaticSurfaceEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Target<engine::Surface>();
}

engine::Shader* StaticShaderEntry(int class_id, int id) {
    return LocateStatic(class_id, id).Target<engine::Shader>();
}

int ListCountEntry(int class_id, int list) { return LocateStatic(class_id, list).ListCount(); }

}  // namespace lumora

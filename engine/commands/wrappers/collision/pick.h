#pragma once

#include <memory>

#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// The picks and their results. An entity that has no wrapper is hit like any other, but is
/// reported as null.
class TPick {
public:
    /// Writes what the last pick found to the debug log, as `DebugFields` does.
    static void DebugGlobals(int level = 0, int base = 0);
    static std::shared_ptr<TEntity> Pick(float x0, float y0, float z0, float x1, float y1, float z1,
                                         float radius = 0);
    static std::shared_ptr<TEntity> LinePick(float x, float y, float z, float dx, float dy,
                                             float dz, float radius = 0);
    static std::shared_ptr<TEntity> EntityPick(Handle<TEntity> entity, float range);
    static std::shared_ptr<TEntity> CameraPick(Handle<TCamera> camera, float x, float y);
    static int EntityVisible(Handle<TEntity> source, Handle<TEntity> destination);

    static float PickedX();
    static float PickedY();
    static float PickedZ();
    static float PickedNX();
    static float PickedNY();
    static float PickedNZ();
    static float PickedTime();
    static std::shared_ptr<TEntity> PickedEntity();
    static std::shared_ptr<TSurface> PickedSurface();
    static int PickedTriangle();

    static void AddList_(const WrapperList& list) { Wrapper::AddList_(list); }
    static void CopyList_(const WrapperList& list) { Wrapper::CopyList_(list); }

    // ---- Fields ----

    /// The pickable entities.
    static constexpr StaticList<TEntity, EntityListItemEntry, class_id::kPick, 1> ent_list{};
    static constexpr ListCursor ent_list_id{ent_list};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 2> picked_x{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 3> picked_y{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 4> picked_z{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 5> picked_nx{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 6> picked_ny{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 7> picked_nz{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kPick, 8> picked_time{};
    static constexpr StaticMember<StaticIntEntry, class_id::kPick, 11> picked_triangle{};

    static inline Remembered<TEntity> picked_ent;       ///< As of the last `PickedEntity`.
    static inline Remembered<TSurface> picked_surface;  ///< As of the last `PickedSurface`.
};

}  // namespace lumora

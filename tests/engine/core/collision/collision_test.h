#pragma once

#include "engine/core/base/flags.h"
#include "engine/core/collision/collision.h"
#include "engine/core/collision/collision_pair.h"
#include "engine/core/world/global3d.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::test {

inline constexpr int kAsSphere = engine::Bits(engine::CollisionMethod::kSphere);
inline constexpr int kAsPolygons = engine::Bits(engine::CollisionMethod::kPolygons);
inline constexpr int kAsBox = engine::Bits(engine::CollisionMethod::kBox);
inline constexpr int kStop = engine::Bits(engine::Response::kStop);
inline constexpr int kSlide = engine::Bits(engine::Response::kSlide);

class CollisionTest : public TreeTest {
protected:
    ~CollisionTest() override {
        engine::Global3D::ClearCollisions();
        engine::Collision::FreeCollisionPivots();
        engine::Collision::collisions_done = 0;
    }

    template <class Kind>
    static Kind* Put(Kind* entity, const engine::Vector& position) {
        entity->PositionEntity(position.x, position.y, position.z);
        return entity;
    }
};

}  // namespace lumora::test

#include "engine/core/collision/target.h"

#include "engine/core/base/flags.h"
#include "engine/core/collision/collision_pair.h"
#include "engine/core/collision/sweep/sweep_results.h"
#include "engine/core/collision/tree/tree_query.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

const MeshCollider* AimAt(Entity& target, int method, const Line& line, float radius,
                          CollisionSweep& sweep) {
    const Vector corner{target.box_x, target.box_y, target.box_z};
    const Vector size{target.box_w, target.box_h, target.box_d};
    sweep.SetTarget(target.radius_x, {corner, corner + size});
    return target.CollisionTree({line, radius, Is(method, CollisionMethod::kPolygons)});
}

Impact LastImpact(Entity& target) {
    const Mesh* const mesh = target.AsMesh();
    return {.x = SweepImpactX(),
            .y = SweepImpactY(),
            .z = SweepImpactZ(),
            .nx = SweepNormalX(),
            .ny = SweepNormalY(),
            .nz = SweepNormalZ(),
            .time = SweepTime(),
            .ent = &target,
            .surface = mesh ? mesh->GetSurface(SweepSurface()) : nullptr,
            .triangle = SweepTriangle()};
}

}  // namespace lumora::engine

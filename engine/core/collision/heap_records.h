#pragma once

#include <memory>

#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/tree/mesh_collider.h"

// The records of collision code are plain values, and the engine keeps them on the stack. These
// functions make them on the heap, for a caller that has to hand one on by its address.

namespace lumora::engine {

inline auto NewVector(float x, float y, float z) {
    return std::make_unique<Vector>(Vector{x, y, z});
}
inline auto NewLine(const Vector& origin, const Vector& direction) {
    return std::make_unique<Line>(Line{origin, direction});
}
inline auto NewMatrix3(const Vector& i, const Vector& j, const Vector& k) {
    return std::make_unique<Matrix3>(Matrix3{i, j, k});
}
inline auto NewTransform(const Matrix3& axes, const Vector& translation) {
    return std::make_unique<Transform>(Transform{axes, translation});
}
inline auto NewCollisionHit() { return std::make_unique<CollisionHit>(); }
inline auto NewMeshInfo() { return std::make_unique<MeshInfo>(); }

// To free a record before its owner goes out of scope.
inline void FreeVector(std::unique_ptr<Vector>& record) { record.reset(); }
inline void FreeLine(std::unique_ptr<Line>& record) { record.reset(); }
inline void FreeMatrix3(std::unique_ptr<Matrix3>& record) { record.reset(); }
inline void FreeTransform(std::unique_ptr<Transform>& record) { record.reset(); }
inline void FreeCollisionHit(std::unique_ptr<CollisionHit>& record) { record.reset(); }
inline void FreeCollisionSweep(std::unique_ptr<CollisionSweep>& record) { record.reset(); }
inline void FreeMeshInfo(std::unique_ptr<MeshInfo>& record) { record.reset(); }
inline void FreeMeshCollider(std::unique_ptr<MeshCollider>& record) { record.reset(); }

}  // namespace lumora::engine

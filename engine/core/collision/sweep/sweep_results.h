#pragma once

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// What the sweeps of collisions and picks have found last. Each value stays until it is replaced.
struct SweepResults {
    Vector position;  ///< Where the last finished sweep left its entity.
    Vector impact;    ///< The point touched on the target's surface.
    Vector normal;    ///< For an ellipsoid, as found in the space in which it is a sphere.
    float time = 0;
    int surface = 0;
    int triangle = 0;
};

inline SweepResults last_sweep;

inline float SweepResultX() { return last_sweep.position.x; }
inline float SweepResultY() { return last_sweep.position.y; }
inline float SweepResultZ() { return last_sweep.position.z; }
inline float SweepImpactX() { return last_sweep.impact.x; }
inline float SweepImpactY() { return last_sweep.impact.y; }
inline float SweepImpactZ() { return last_sweep.impact.z; }
inline float SweepNormalX() { return last_sweep.normal.x; }
inline float SweepNormalY() { return last_sweep.normal.y; }
inline float SweepNormalZ() { return last_sweep.normal.z; }
inline float SweepTime() { return last_sweep.time; }
inline int SweepSurface() { return last_sweep.surface; }
inline int SweepTriangle() { return last_sweep.triangle; }

}  // namespace lumora::engine

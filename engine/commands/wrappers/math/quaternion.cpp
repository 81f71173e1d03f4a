#include "engine/commands/wrappers/math/quaternion.h"

#include <tuple>

#include "engine/commands/entries/quaternion_entries.h"
#include "engine/commands/wrappers/math/conversions.h"
#include "engine/commands/wrappers/math/quat_ptr.h"
#include "engine/core/math/numeric.h"

namespace lumora {

TQuaternion TQuaternion::CopyQuatPtr(Handle<TQuatPtr> source) {
    return {*source->w, *source->x, *source->y, *source->z};
}

void TQuaternion::GetQuatPtr(Handle<TQuatPtr> source) {
    if (source) std::tie(w, x, y, z) = std::tie(*source->w, *source->x, *source->y, *source->z);
}

void TQuaternion::QuatToMat(float w, float x, float y, float z, TMatrix& result) {
    engine::Matrix numbers = ToEngine(result);
    QuatToMatEntry(w, x, y, z, &numbers);
    for (float& element : numbers.grid) element = engine::SnapToZero(element);
    Store(numbers, result);
}

void TQuaternion::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw,
                              float& roll) {
    QuatToEulerEntry(w, x, y, z, pitch, yaw, roll);
}

int TQuaternion::Slerp(float w1, float x1, float y1, float z1, float w2, float x2, float y2,
                       float z2, float& w, float& x, float& y, float& z, float t) {
    SlerpEntry(w1, x1, y1, z1, w2, x2, y2, z2, w, x, y, z, t);
    return engine::NearlyEqual({x1, y1, z1, w1}, {x2, y2, z2, w2}) ? 1 : 0;
}

}  // namespace lumora

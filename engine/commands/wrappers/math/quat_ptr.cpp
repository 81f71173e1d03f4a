#include "engine/commands/wrappers/math/quat_ptr.h"

#include "engine/commands/entries/quaternion_entries.h"
#include "engine/commands/wrappers/math/mat_ptr.h"

namespace lumora {

std::shared_ptr<TQuatPtr> TQuatPtr::NewQuatPtr() { return Own(NewQuaternionEntry()); }

std::shared_ptr<TQuatPtr> TQuatPtr::Create(float w, float x, float y, float z) {
    std::shared_ptr<TQuatPtr> quaternion = NewQuatPtr();
    quaternion->Set(w, x, y, z);
    return quaternion;
}

void TQuatPtr::Set(float new_w, float new_x, float new_y, float new_z) {
    *w = new_w;
    *x = new_x;
    *y = new_y;
    *z = new_z;
}

void TQuatPtr::QuatToMat(float w, float x, float y, float z, Handle<TMatPtr> result) {
    QuatToMatEntry(w, x, y, z, result->instance);
}

void TQuatPtr::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw,
                           float& roll) {
    QuatToEulerEntry(w, x, y, z, pitch, yaw, roll);
}

void TQuatPtr::Slerp(float w1, float x1, float y1, float z1, float w2, float x2, float y2, float z2,
                     float& w, float& x, float& y, float& z, float t) {
    SlerpEntry(w1, x1, y1, z1, w2, x2, y2, z2, w, x, y, z, t);
}

}  // namespace lumora

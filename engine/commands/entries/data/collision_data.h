#pragma once

namespace lumora {

// Collisions and picking have statics but no objects. These types name their member tables.
struct CollisionStatics {};
struct PickStatics {};

}  // namespace lumora

#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TVecPtr> NewVecPtr() { return TVecPtr::NewVecPtr(); }

std::shared_ptr<TMatPtr> NewMatPtr() { return TMatPtr::NewMatPtr(); }

std::shared_ptr<TQuatPtr> NewQuatPtr() { return TQuatPtr::NewQuatPtr(); }

float VectorYaw(float x, float y, float z) { return TVecPtr::VectorYaw(x, y, z); }

float VectorPitch(float x, float y, float z) { return TVecPtr::VectorPitch(x, y, z); }

}  // namespace lumora

#include "engine/commands/wrappers/mesh/surface.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora {

template class ObjectWrapper<TSurface, engine::Surface>;

}  // namespace lumora

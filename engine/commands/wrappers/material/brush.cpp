#include "engine/commands/wrappers/material/brush.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/core/scene/brush.h"

namespace lumora {

template class ObjectWrapper<TBrush, engine::Brush>;

}  // namespace lumora

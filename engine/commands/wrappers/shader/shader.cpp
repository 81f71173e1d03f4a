#include "engine/commands/wrappers/shader/shader.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/geometry/shader/shader.h"

namespace lumora {

template class ObjectWrapper<TShader, engine::Shader>;

}  // namespace lumora

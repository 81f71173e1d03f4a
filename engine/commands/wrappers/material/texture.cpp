#include "engine/commands/wrappers/material/texture.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

template class ObjectWrapper<TTexture, engine::Texture>;

}  // namespace lumora

#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TLight> CreateLight(int type, Handle<TEntity> parent) {
    return TLight::CreateLight(type, parent);
}

void LightRange(Handle<TLight> light, float range) { light->LightRange(range); }

void LightColor(Handle<TLight> light, float red, float green, float blue) {
    light->LightColor(red, green, blue);
}

void LightConeAngles(Handle<TLight> light, float inner, float outer) {
    light->LightConeAngles(inner, outer);
}

}  // namespace lumora

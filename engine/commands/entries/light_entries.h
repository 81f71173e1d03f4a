#pragma once

#include "engine/core/scene/light.h"

namespace lumora {

inline engine::Entity* CreateLightEntry(int type, engine::Entity* parent) {
    return engine::Light::CreateLight(type, parent);
}

inline void LightRangeEntry(engine::Light* light, float range) {
    if (light) light->LightRange(range);
}

inline void LightColorEntry(engine::Light* light, float red, float green, float blue) {
    if (light) light->LightColor(red, green, blue);
}

inline void LightConeAnglesEntry(engine::Light* light, float inner, float outer) {
    if (light) light->LightConeAngles(inner, outer);
}

inline void LightUpdateEntry(engine::Light* light) {
    if (light) light->Update();
}

}  // namespace lumora

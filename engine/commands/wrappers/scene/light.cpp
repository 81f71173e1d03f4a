#include "engine/commands/wrappers/scene/light.h"

#include <algorithm>

#include "engine/commands/entries/light_entries.h"
#include "engine/core/gl/gl.h"

namespace lumora {
namespace {

/// Calls `transfer(light, parameter, values)` for every table row of every light in use.
void TransferValues(auto transfer) {
    const int count = std::min(*TLight::no_lights, TLight::kGlLights);
    for (int i = 0; i < count; ++i) {
        const auto light = static_cast<GLenum>(TLight::gl_light[i]);
        transfer(light, GL_AMBIENT, TLight::ambient[i]);
        transfer(light, GL_DIFFUSE, TLight::diffuse[i]);
        transfer(light, GL_SPECULAR, TLight::specular[i]);
        transfer(light, GL_POSITION, TLight::position[i]);
        transfer(light, GL_SPOT_DIRECTION, TLight::spotDirection[i]);
        transfer(light, GL_SPOT_EXPONENT, TLight::spotExponent[i]);
        transfer(light, GL_SPOT_CUTOFF, TLight::spotCutoff[i]);
        transfer(light, GL_CONSTANT_ATTENUATION, TLight::constantAtt[i]);
        transfer(light, GL_LINEAR_ATTENUATION, TLight::linearAtt[i]);
        transfer(light, GL_QUADRATIC_ATTENUATION, TLight::quadraticAtt[i]);
    }
}

}  // namespace

std::shared_ptr<TLight> TLight::CreateLight(int type, Handle<TEntity> parent) {
    return CreateUnder(parent, CreateLightEntry, type);
}

void TLight::LightRange(float range) { LightRangeEntry(object(), range); }

void TLight::LightColor(float red, float green, float blue) {
    LightColorEntry(object(), red, green, blue);
}

void TLight::LightConeAngles(float inner, float outer) {
    LightConeAnglesEntry(object(), inner, outer);
}

void TLight::Update() { LightUpdateEntry(object()); }

void TLight::GetLightValues() { TransferValues(glGetLightfv); }

void TLight::SetLightValues() { TransferValues(glLightfv); }

void TLight::DebugGlobals(int level, int base) {
    DebugGlobalsEntry(&kDumpKey<engine::Light>, "Light", level, base);
}

}  // namespace lumora

#include "engine/core/scene/light.h"

#include <algorithm>

#include "engine/core/base/color.h"
#include "engine/core/base/flags.h"
#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine {
namespace {

constexpr float kSpotExponent = 10;
constexpr float kWidestCutoff = 90;
constexpr float kNoCutoff = 180;

// In the light's own space, as GL sees it: it shines along -z.
constexpr float kFromBehind[] = {0, 0, 1, 0};
constexpr float kOrigin[] = {0, 0, 0, 1};
constexpr float kForward[] = {0, 0, -1};
constexpr float kWhite[] = {1, 1, 1, 1};

}  // namespace

std::array<int, Light::kGlLights> Light::gl_light = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2, GL_LIGHT3,
                                                     GL_LIGHT4, GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};

Light* Light::CreateLight(int type, Entity* parent) {
    Light* light = Enlist();
    if (!light) return nullptr;
    const auto kind = static_cast<std::int8_t>(type);
    light->cast_shadow = type >= 1;
    light->light_type = type >= 1 ? kind : static_cast<std::int8_t>(-kind);
    light->PrepareGlLight();
    light->EnterScene("Light", parent);
    return light;
}

Entity* Light::Duplicate() {
    Light* copy = Enlist();
    if (!copy) return nullptr;
    static_cast<LightSettings&>(*copy) = *this;
    copy->PrepareGlLight();
    return copy;
}

Light* Light::Enlist() {
    if (light_list.size() >= std::min(max_lights, kGlLights)) return nullptr;
    Light* light = store.Make<Light>();
    light->gl_index_ = light_list.size();
    light_list.Append(*light);
    Global3D::fx1 = Global3D::kUnknownState;
    return light;
}

Light::~Light() {
    // The lights left switch theirs on again at their next update. Only GL lights below the count
    // of lights are ever on, and this light may have left the list already, so all go off.
    if (gl::HasContext()) SwitchAll(false);
    Global3D::fx1 = Global3D::kUnknownState;
}

void Light::PrepareGlLight() const {
    if (!gl::HasContext()) return;
    const GLenum light = gl_light[gl_index_];
    glEnable(light);
    LoadOwnParameters(light);
}

void Light::LightColor(float r, float g, float b) {
    red = UnitColor(r);
    green = UnitColor(g);
    blue = UnitColor(b);
}

void Light::LightConeAngles(float inner, float outer) {
    inner_ang = inner / 2;
    outer_ang = outer / 2;
}

void Light::Update() {
    if (light_no < 0 || light_no >= light_list.size()) light_no = 0;
    gl_index_ = light_no++;
    Global3D::fx1 = Global3D::kUnknownState;

    const GLenum light = gl_light[gl_index_];
    if (hide == 1) return glDisable(light);
    glEnable(light);
    glPushMatrix();
    glMultMatrixf(mat.data());
    LoadParameters(light);
    glPopMatrix();
}

void Light::LoadParameters(unsigned light) const {
    const bool local = light_type > Bits(LightType::kDirectional);
    const float color[] = {red, green, blue, 1};
    glLightfv(light, GL_POSITION, local ? kOrigin : kFromBehind);
    glLightfv(light, GL_DIFFUSE, color);
    glLightfv(light, GL_SPOT_DIRECTION, kForward);
    LoadOwnParameters(light);
}

void Light::LoadOwnParameters(unsigned light) const {
    const bool local = light_type > Bits(LightType::kDirectional);
    const bool spot = Is(light_type, LightType::kSpot);
    glLightfv(light, GL_SPECULAR, kWhite);
    glLightf(light, GL_CONSTANT_ATTENUATION, local ? 0 : 1);
    // On purpose, and kept: the fall-off of a negative range, which GL cannot take, counts as 0, so
    // that such a light reaches every distance.
    glLightf(light, GL_LINEAR_ATTENUATION, local ? std::max(0.0f, Range) : 0);
    glLightf(light, GL_SPOT_EXPONENT, spot ? kSpotExponent : 0);
    // GL knows no cone between a half space and the whole. On purpose, and kept: a spot light
    // whose cone is wider than 90 degrees to its axis shines in every direction.
    const bool cone = spot && outer_ang <= kWidestCutoff;
    glLightf(light, GL_SPOT_CUTOFF, cone ? std::max(0.0f, outer_ang) : kNoCutoff);
}

void Light::UpdateAll() {
    SwitchAll(false);  // Those of freed lights stay off.
    light_no = 0;
    for (Light* light : light_list) light->Update();
}

void Light::SwitchAll(bool on) {
    for (const int light : gl_light) glDisable(light);
    if (!on) return;
    for (const Light* light : light_list) {
        if (light->hide != 1) glEnable(gl_light[light->gl_index_]);
    }
}

}  // namespace lumora::engine

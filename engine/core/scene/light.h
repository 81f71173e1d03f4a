#pragma once

#include <array>
#include <cstdint>

#include "engine/core/base/registry.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

enum class LightType { kDirectional = 1, kPoint = 2, kSpot = 3 };

/// What a caller sets on a light, and what a copy takes over.
struct LightSettings {
    std::uint8_t cast_shadow = 1;
    std::int8_t light_type = 1;  ///< A `LightType`; anything lower is directional.
    float Range = 0.001f;        ///< The reciprocal of the range.
    float red = 1, green = 1, blue = 1;
    float inner_ang = 0;   ///< Half the inner cone. GL has no use for it.
    float outer_ang = 45;  ///< Half the outer cone.
};

/// One of GL's fixed-function lights. It shines along its own z axis, and only its own `hide`
/// switches it off: a light under a hidden parent still shines.
class Light : public Entity, public LightSettings {
public:
    static constexpr int kGlLights = 8;

    /// Every light, in the order of their GL lights; its length is the one count of lights.
    static inline Registry<Light> light_list;
    /// The index into `gl_light` that the next `Update` uses.
    static inline int light_no = 0;
    /// Can lower the limit, but not raise it above `kGlLights`.
    static inline int max_lights = kGlLights;
    static std::array<int, kGlLights> gl_light;

    /// A negated `LightType` gives a light that casts no shadows. Null at the limit.
    static Light* CreateLight(int type = 1, Entity* parent = nullptr);
    Light() = default;
    Light(const Light&) = delete;
    ~Light() override;

    /// A point or spot light's strength is `range` / distance.
    void LightRange(float range) { Range = 1 / range; }
    void LightColor(float r, float g, float b);
    /// Full cone angles in degrees.
    void LightConeAngles(float inner, float outer);

    /// Loads the light into the next GL light, under the view that GL holds.
    void Update() override;
    /// Gives the i-th light GL light i.
    static void UpdateAll();
    /// Switches every GL light off, or those of the shown lights on.
    static void SwitchAll(bool on);

protected:
    /// Null at the limit.
    Entity* Duplicate() override;

private:
    /// A new light in `light_list`; null at the limit.
    static Light* Enlist();

    /// Switches on the GL light that the new light takes and gives it the settings that do not
    /// depend on the view.
    void PrepareGlLight() const;
    /// Under the view that GL holds.
    void LoadParameters(unsigned light) const;
    /// Those that the view does not change.
    void LoadOwnParameters(unsigned light) const;

    int gl_index_ = 0;  ///< Into `gl_light`, as of the last `Update`.
};

}  // namespace lumora::engine

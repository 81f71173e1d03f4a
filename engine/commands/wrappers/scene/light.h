#pragma once

#include <memory>

#include "engine/commands/entries/data/light_data.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// One of GL's lights. It shines along its own z axis.
class TLight : public EntityKind<TLight, engine::Light> {
public:
    static constexpr int kGlLights = 8;

    /// Writes the statics of the lights to the debug log, as `DebugFields` does.
    static void DebugGlobals(int level = 0, int base = 0);

    /// Null when `max_lights` exist already.
    static std::shared_ptr<TLight> CreateLight(int type = 1, Handle<TEntity> parent = nullptr);
    void LightRange(float range);
    void LightColor(float red, float green, float blue);
    void LightConeAngles(float inner, float outer);
    void Update() override;

    /// Reads the parameters of the GL lights in use into the tables below, a row for each light.
    static void GetLightValues();
    /// Writes them back. GL takes positions and directions through its present model-view matrix.
    static void SetLightValues();

    static inline float ambient[kGlLights][4] = {};
    static inline float diffuse[kGlLights][4] = {};
    static inline float specular[kGlLights][4] = {};
    static inline float position[kGlLights][4] = {};
    static inline float spotDirection[kGlLights][3] = {};
    static inline float spotExponent[kGlLights][1] = {};
    static inline float spotCutoff[kGlLights][1] = {};
    static inline float constantAtt[kGlLights][1] = {};
    static inline float linearAtt[kGlLights][1] = {};
    static inline float quadraticAtt[kGlLights][1] = {};

    // ---- Fields ----

    static constexpr StaticMember<StaticIntEntry, class_id::kLight, 1> light_no{};
    /// The length of `light_list`; a value written there is gone at the next read.
    static constexpr StaticMember<StaticIntEntry, class_id::kLight, 2> no_lights{};
    static constexpr StaticMember<StaticIntEntry, class_id::kLight, 3> max_lights{};
    static constexpr StaticMember<StaticIntEntry, class_id::kLight, 4> gl_light{};
    static constexpr StaticList<TLight, LightListItemEntry, class_id::kLight, 5> light_list{};
    static constexpr ListCursor light_list_id{light_list};

    Member<LightByteEntry, 6> cast_shadow{this};
    Member<LightByteEntry, 7> light_type{this};
    Member<LightFloatEntry, 8> Range{this};
    Member<LightFloatEntry, 9> red{this};
    Member<LightFloatEntry, 10> green{this};
    Member<LightFloatEntry, 11> blue{this};
    Member<LightFloatEntry, 12> inner_ang{this};
    Member<LightFloatEntry, 13> outer_ang{this};

private:
    LifeLog log_{"TLight"};
};

}  // namespace lumora

#include "engine/commands/entries/data/light_data.h"

#include <cstdint>

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/scene/light.h"

namespace lumora {

using engine::Entity;
using engine::Light;

namespace {

/// The engine keeps the type signed; the command layer reads and writes it as a byte.
std::uint8_t& LightTypeByte(Light& light) {
    return reinterpret_cast<std::uint8_t&>(light.light_type);
}

/// The count of lights is the length of their list; this gives it a place to be read from.
int* LightCount() {
    static int count = 0;
    count = Light::light_list.size();
    return &count;
}

}  // namespace

template <>
MemberTable<Light> DescribeMembers() {
    return {
        {1, "light_no", &Light::light_no},
        {2, "no_lights", LightCount},
        {3, "max_lights", &Light::max_lights},
        {4, "gl_light", &Light::gl_light},
        {5, "light_list", &Light::light_list},
        {6, "cast_shadow", &Light::cast_shadow},
        {7, "light_type", LightTypeByte},
        {8, "Range", &Light::Range},
        {9, "red", &Light::red},
        {10, "green", &Light::green},
        {11, "blue", &Light::blue},
        {12, "inner_ang", &Light::inner_ang},
        {13, "outer_ang", &Light::outer_ang},
    };
}

std::span<std::uint8_t> LightByteEntry(Entity* light, int id) {
    return Locate<Light>(light, id).Values<std::uint8_t>();
}

std::span<float> LightFloatEntry(Entity* light, int id) {
    return Locate<Light>(light, id).Values<float>();
}

Entity* LightListItemEntry(int class_id, int list, int* cursor, Entity* fallback) {
    return LocateStatic(class_id, list).NextItem<Light>(cursor, fallback);
}

}  // namespace lumora

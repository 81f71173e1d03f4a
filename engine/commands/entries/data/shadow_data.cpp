#include "engine/commands/entries/data/shadow_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shadow/shadow_object.h"

namespace lumora {

using engine::ShadowObject;

template <>
MemberTable<ShadowObject> DescribeMembers() {
    return {
        {1, "shadow_list", [] { return &ShadowObject::Casters(); }},
        {2, "Parent", &ShadowObject::Parent},
        {3, "cnt_tris", &ShadowObject::cnt_tris},
        {4, "ShadowMesh", &ShadowObject::ShadowMesh},
        {5, "ShadowVolume", &ShadowObject::ShadowVolume},
        {6, "Render", &ShadowObject::Render},
        {7, "Static", &ShadowObject::Static},
        {8, "VCreated", &ShadowObject::VCreated},
        {10, "top_caps", &ShadowObject::top_caps},
        {11, "parallel", &ShadowObject::parallel},
        {15, "midStencilVal", &ShadowObject::midStencilVal},
        {9, "VolumeLength", &ShadowObject::VolumeLength},
        {12, "light_x", &ShadowObject::light_x},
        {13, "light_y", &ShadowObject::light_y},
        {14, "light_z", &ShadowObject::light_z},
        {16, "ShadowRed", &ShadowObject::ShadowRed},
        {17, "ShadowGreen", &ShadowObject::ShadowGreen},
        {18, "ShadowBlue", &ShadowObject::ShadowBlue},
        {19, "ShadowAlpha", &ShadowObject::ShadowAlpha},
    };
}

std::span<std::uint8_t> ShadowObjectByteEntry(ShadowObject* caster, int id) {
    return Locate<ShadowObject>(caster, id).Values<std::uint8_t>();
}

std::span<int> ShadowObjectIntEntry(ShadowObject* caster, int id) {
    return Locate<ShadowObject>(caster, id).Values<int>();
}

engine::Entity* ShadowObjectMeshEntry(ShadowObject* caster, int id) {
    return Locate<ShadowObject>(caster, id).Target<engine::Mesh>();
}

engine::Surface* ShadowObjectVolumeEntry(ShadowObject* caster, int id) {
    return Locate<ShadowObject>(caster, id).Target<engine::Surface>();
}

ShadowObject* ShadowObjectListItemEntry(int class_id, int list, int* cursor,
                                        ShadowObject* fallback) {
    return LocateStatic(class_id, list).NextItem<ShadowObject>(cursor, fallback);
}

}  // namespace lumora

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shader/shader.h"

namespace lumora {

using engine::Global3D;

template <>
MemberTable<Global3D> DescribeMembers() {
    return {
        {1, "width", &Global3D::width},
        {2, "height", &Global3D::height},
        {3, "Mode", &Global3D::Mode},
        {4, "depth", &Global3D::depth},
        {5, "rate", &Global3D::rate},
        {10, "vbo_enabled", &Global3D::vbo_enabled},
        {11, "vbo_min_tris", &Global3D::vbo_min_tris},
        {12, "Shadows_enabled", &Global3D::Shadows_enabled},
        {14, "fog_enabled", &Global3D::fog_enabled},
        {17, "alpha_enable", &Global3D::alpha_enable},
        {18, "blend_mode", &Global3D::blend_mode},
        {19, "fx1", &Global3D::fx1},
        {20, "fx2", &Global3D::fx2},
        {6, "ambient_red", &Global3D::ambient_red},
        {7, "ambient_green", &Global3D::ambient_green},
        {8, "ambient_blue", &Global3D::ambient_blue},
        {13, "anim_speed", &Global3D::anim_speed},
        {15, "root_ent", Global3D::root_ent},
        // The dump shows the command layer's own of these two in their place.
        {16, "camera_in_use", &Global3D::camera_in_use, dump::kHidden},
        {9, "ambient_shader", &Global3D::ambient_shader, dump::kHidden},
    };
}

}  // namespace lumora

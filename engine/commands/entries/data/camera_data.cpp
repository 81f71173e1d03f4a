#include "engine/commands/entries/data/camera_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/commands/entries/data/statics.h"
#include "engine/core/scene/camera.h"

namespace lumora {

using engine::Camera;
using engine::Entity;

template <>
MemberTable<Camera> DescribeMembers() {
    return {
        {10, "cls_color", &Camera::cls_color},
        {11, "cls_zbuffer", &Camera::cls_zbuffer},
        {3, "vx", &Camera::vx},
        {4, "vy", &Camera::vy},
        {5, "vwidth", &Camera::vwidth},
        {6, "vheight", &Camera::vheight},
        {15, "proj_mode", &Camera::proj_mode},
        {16, "fog_mode", &Camera::fog_mode},
        {22, "project_enabled", &Camera::project_enabled},
        {25, "Viewport", &Camera::Viewport},
        {7, "cls_r", &Camera::cls_r},
        {8, "cls_g", &Camera::cls_g},
        {9, "cls_b", &Camera::cls_b},
        {12, "range_near", &Camera::range_near},
        {13, "range_far", &Camera::range_far},
        {14, "zoom", &Camera::zoom},
        {17, "fog_r", &Camera::fog_r},
        {18, "fog_g", &Camera::fog_g},
        {19, "fog_b", &Camera::fog_b},
        {20, "fog_range_near", &Camera::fog_range_near},
        {21, "fog_range_far", &Camera::fog_range_far},
        {23, "mod_mat", [](Camera& camera) { return std::span(camera.mod_mat.grid); },
         dump::kAddress},
        {24, "proj_mat", [](Camera& camera) { return std::span(camera.proj_mat.grid); },
         dump::kAddress},
        {29, "frustum",
         [](Camera& camera) {
             return std::span(camera.frustum[0].data(), sizeof camera.frustum / sizeof(float));
         },
         dump::kAddress},
        {1, "cam_list", &Camera::cam_list},
        {26, "projected_x", &Camera::projected_x, dump::kHidden},
        {27, "projected_y", &Camera::projected_y, dump::kHidden},
        {28, "projected_z", &Camera::projected_z, dump::kHidden},
    };
}

std::span<int> CameraIntEntry(Entity* camera, int id) {
    return Locate<Camera>(camera, id).Values<int>();
}

std::span<float> CameraFloatEntry(Entity* camera, int id) {
    return Locate<Camera>(camera, id).Values<float>();
}

std::span<std::uint8_t> CameraByteEntry(Entity* camera, int id) {
    return Locate<Camera>(camera, id).Values<std::uint8_t>();
}

Entity* CameraListItemEntry(int class_id, int list, int* cursor, Entity* fallback) {
    return LocateStatic(class_id, list).NextItem<Camera>(cursor, fallback);
}

void CameraListAddEntry(int list, Camera* camera) {
    LocateStatic(class_id::kCamera, list).Append(camera);
}

void CameraListRemoveEntry(int list, Camera* camera) {
    LocateStatic(class_id::kCamera, list).Remove(camera);
}

}  // namespace lumora

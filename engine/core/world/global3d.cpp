#include "engine/core/world/global3d.h"

#include "engine/core/base/color.h"
#include "engine/core/gl/gl.h"

namespace lumora::engine {

void Global3D::AmbientLight(float red, float green, float blue) {
    ambient_red = UnitColor(red);
    ambient_green = UnitColor(green);
    ambient_blue = UnitColor(blue);
}

void Global3D::TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth) {
    cubemap_frame = {first, second, third, fourth, fifth, sixth};
}

void Global3D::TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z,
                            int positive_y, int negative_y) {
    const auto assign = [](int upload, int face) {
        if (upload >= 0 && upload < kCubeFaces) cubemap_face[upload] = face;
    };
    assign(negative_x, GL_TEXTURE_CUBE_MAP_NEGATIVE_X);
    assign(positive_z, GL_TEXTURE_CUBE_MAP_POSITIVE_Z);
    assign(positive_x, GL_TEXTURE_CUBE_MAP_POSITIVE_X);
    assign(negative_z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z);
    assign(positive_y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y);
    assign(negative_y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y);
}

}  // namespace lumora::engine

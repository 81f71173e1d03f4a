#include "tests/engine/scene_test.h"

#include <cstdint>

#include "engine/core/gl/context.h"
#include "tests/engine/engine_reset.h"

namespace lumora::test {

using namespace engine;

SceneTest::SceneTest(int width, int height)
    : GlTest(width, height), old_width_(Global3D::width), old_height_(Global3D::height) {
    EXPECT_TRUE(gl::BeginContext());
    GraphicsInit3D();
    Global3D::width = width;
    Global3D::height = height;
    Global3D::AmbientLight(255, 255, 255);
    camera = Camera::CreateCamera();
}

SceneTest::~SceneTest() {
    FreeEverything();
    ResetSettings();
    Global3D::width = old_width_;
    Global3D::height = old_height_;
    gl::EndContext();
}

Mesh* SceneTest::AddQuad(Color color, float distance) {
    Mesh* quad = Mesh::CreateQuad();
    quad->PositionEntity(0, 0, distance);
    quad->EntityColor(color.red, color.green, color.blue);
    return quad;
}

Texture* SceneTest::MakeTexture(std::initializer_list<Color> texels, int width, int flags) {
    Texture* texture =
        Texture::CreateTexture(width, static_cast<int>(texels.size()) / width, flags);
    texture->flags = flags;
    texture->BufferToTex(reinterpret_cast<const std::uint8_t*>(texels.begin()));
    return texture;
}

Frame SceneTest::RenderFrame() {
    RenderWorld();
    return ReadFrame();
}

Color SceneTest::RenderMiddle() {
    RenderWorld();
    return ReadPixel(Global3D::width / 2, Global3D::height / 2);
}

}  // namespace lumora::test

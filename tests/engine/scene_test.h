#pragma once

#include <initializer_list>

#include "engine/core/render/world_render.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "tests/support/gl_test.h"

namespace lumora::test {

/// A window with the engine started in it and a camera at the origin, looking along z. The ambient
/// light is white, so that without lights everything shows its own colour. Afterwards the world is
/// empty and its settings are as they were.
class SceneTest : public GlTest {
protected:
    static constexpr int kMiddle = kSize / 2;

    explicit SceneTest(int width = kSize, int height = kSize);
    ~SceneTest() override;

    /// A quad that faces the camera and, at the default distance, covers the middle half of the
    /// picture each way.
    static engine::Mesh* AddQuad(Color color = {255, 255, 255}, float distance = 2);

    /// A texture of `width` texels to the row, the top row first, with exactly these flags.
    static engine::Texture* MakeTexture(std::initializer_list<Color> texels, int width = 1,
                                        int flags = 0);

    static Frame RenderFrame();
    /// The pixel in the middle of a new frame.
    static Color RenderMiddle();

    engine::Camera* camera = nullptr;

private:
    int old_width_;
    int old_height_;
};

}  // namespace lumora::test

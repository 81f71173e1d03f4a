#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

const std::string kVertex =
    "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }";

/// A quad of one colour fills the middle of the view, in front of the camera's blue.
class PostFXCommands : public CommandTest {
protected:
    PostFXCommands() {
        PositionEntity(quad, 0, 0, 2);
        EntityColor(quad, 200, 100, 40);
        CameraClsColor(camera, 0, 0, 255);
    }

    const std::shared_ptr<TMesh> quad = CreateQuad();
};

TEST_F(PostFXCommands, TwoPassesReadTheSceneATextureAndAnInputTheyAreGiven) {
    const Color texel{0, 80, 0};
    const auto texture = CreateTexture(1, 1, 1);
    BufferToTex(texture, &texel);
    const auto postfx = CreatePostFX(camera, 2);
    ASSERT_TRUE(postfx);
    EXPECT_EQ(TPostFX::postfx_map.ValueForKey(postfx->instance), postfx);
    AddRenderTarget(postfx, 0, 1);
    AddRenderTarget(postfx, 1, 2, 1, 16, 0.5f);
    // Pass 0 draws the scene halved into both targets of pass 1, and adds the texture to the
    // second. They hold floats, which keep an alpha above 1.
    const auto halves = CreateShader("halves", kVertex,
                                     "uniform sampler2D scene, image; void main() {"
                                     " vec4 seen = texture2D(scene, gl_TexCoord[0].st) * 0.5;"
                                     " gl_FragData[0] = seen;"
                                     " gl_FragData[1] = seen + texture2D(image, vec2(0.5)); }");
    SetInteger(halves, "image", 1);
    PostFXShader(postfx, 0, halves);
    PostFXBuffer(postfx, 0, 0, 1, 0);
    PostFXTexture(postfx, 0, texture, 1);
    // Pass 1 weighs its two inputs by a number it is given.
    const auto weigh = CreateShader("weigh", kVertex,
                                    "uniform sampler2D first, second; uniform int times;"
                                    " void main() { vec2 at = gl_TexCoord[0].st;"
                                    " gl_FragColor = texture2D(first, at) * float(times) -"
                                    " texture2D(second, at); }");
    SetInteger(weigh, "second", 3);
    PostFXShader(postfx, 1, weigh);
    PostFXShaderPass(postfx, 1, "times", 3);
    PostFXBuffer(postfx, 1, 1, 1, 0);
    PostFXBuffer(postfx, 1, 1, 2, 3);
    int after_pass = 0;
    PostFXFunction(postfx, 1, [&] { ++after_pass; });

    // 3 x 100 - (100 + 0) = 200, 3 x 50 - (50 + 80) = 20, 3 x 20 - 20 = 40.
    EXPECT_THAT(RenderMiddle(), IsColor(200, 20, 40));
    EXPECT_EQ(after_pass, 1);
    EXPECT_EQ(postfx->exists, 0);
}

TEST_F(PostFXCommands, NullsAndReleasedWrappersChangeNothing) {
    EXPECT_FALSE(CreatePostFX(nullptr, 1));
    EXPECT_FALSE(CreatePostFX(camera, 0));
    const auto freed = CreateCamera();
    FreeEntity(freed);
    EXPECT_FALSE(CreatePostFX(freed, 1));

    const auto postfx = CreatePostFX(camera);
    AddRenderTarget(postfx, 0, 1);
    PostFXBuffer(postfx, 0, 0, 1);
    const auto red = CreateShader("red", kVertex, "void main() { gl_FragColor = vec4(1.0); }");
    PostFXShader(postfx, 0, red);
    const auto gone = CreateShader("gone", kVertex, "void main() { gl_FragColor = vec4(0.0); }");
    FreeShader(gone);
    PostFXShader(postfx, 0, gone);
    PostFXTexture(postfx, 0, nullptr);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
    PostFXShader(postfx, 0, nullptr);
    EXPECT_THAT(RenderMiddle(), IsColor(200, 100, 40));

    for (const Handle<TPostFX> none : {Handle<TPostFX>(nullptr)}) {
        AddRenderTarget(none, 0, 1);
        PostFXShader(none, 0, red);
        PostFXShaderPass(none, 0, "x", 1);
        PostFXBuffer(none, 0, 0, 1);
        PostFXTexture(none, 0, nullptr);
        PostFXFunction(none, 0, [] {});
    }
    EXPECT_EQ(TPostFX::postfx_map.size(), 1);
}

}  // namespace
}  // namespace lumora::test

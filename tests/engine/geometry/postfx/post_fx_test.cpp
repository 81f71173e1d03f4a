#include "engine/geometry/postfx/post_fx.h"

#include <string>

#include "engine/core/scene/light.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/material.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr char kQuadVertex[] =
    "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }";

class PostFXTest : public SceneTest {
protected:
    PostFXTest() { camera->CameraClsColor(0, 0, 255); }

    static Shader* PassShader(const std::string& fragment) {
        Shader* shader = Shader::CreateShaderMaterial("pass");
        shader->LoadStageString(kQuadVertex, ShaderStage::kVertex);
        shader->LoadStageString(fragment, ShaderStage::kFragment);
        shader->LinkShader();
        EXPECT_EQ(shader->FailureLog(), "");
        return shader;
    }

    /// Shows the picture of pass 0's first target as it is.
    static PostFX* PassThrough(Camera* seen, float factor = 1) {
        PostFX* chain = PostFX::CreatePostFX(seen, 1);
        chain->AddRenderTarget(0, 1, false, 8, factor);
        chain->PostFXBuffer(0, 0, 1, 0);
        return chain;
    }

    static GLint InternalFormat(unsigned name) {
        GLint format = 0;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        glBindTexture(GL_TEXTURE_2D, 0);
        return format;
    }

    static Frame TwiceRendered() {
        RenderWorld();
        return RenderFrame();
    }
};

TEST_F(PostFXTest, AChainOfTwoPassesGivesTheColoursWorkedOutByHand) {
    AddQuad({200, 100, 40});
    PostFX* chain = PostFX::CreatePostFX(camera, 2);
    chain->AddRenderTarget(0, 1, false, 8, 1);
    chain->AddRenderTarget(1, 1, false, 8, 1);
    // Pass 0 turns the scene into a quarter of its negative, in 8 bits.
    chain->PostFXShader(0, PassShader("uniform sampler2D scene; void main() {"
                                      " gl_FragColor = vec4((1.0 - texture2D(scene,"
                                      " gl_TexCoord[0].st).rgb) * 0.25, 1.0); }"));
    chain->PostFXBuffer(0, 0, 1, 0);
    // Pass 1 adds that, times a number it is given, to a quarter of the scene.
    Shader* sum = PassShader(
        "uniform sampler2D negative, scene; uniform int times; uniform float weight;"
        " void main() { vec2 at = gl_TexCoord[0].st; gl_FragColor = vec4(texture2D(negative,"
        " at).rgb * float(times) * weight + texture2D(scene, at).rgb * 0.25, 1.0); }");
    sum->SetInteger("scene", 1);
    sum->SetFloat("weight", 1);
    chain->PostFXShader(1, sum);
    chain->PostFXShaderPass(1, "times", 2);
    chain->PostFXShaderPass(1, "weight", 5);  // Not an integer: changes nothing.
    chain->PostFXBuffer(1, 1, 1, 0);
    chain->PostFXBuffer(1, 0, 1, 1);

    const Frame frame = TwiceRendered();
    // 255 - 200 = 55, a quarter is 13.75, stored as 14; 2 x 14 + 200 / 4 = 78, and so on.
    EXPECT_THAT(frame.At(kMiddle, kMiddle), IsColor(78, 103, 118));
    // The clear colour: 2 x 64 and 2 x 64 + 255 / 4.
    EXPECT_THAT(frame.At(2, 2), IsColor(128, 128, 64));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(PostFXTest, TheSceneFillsTheTargetsWhereverTheViewportLiesAndAtAnySize) {
    Mesh* near = AddQuad({250, 200, 10}, 2);
    near->ScaleEntity(0.5f, 0.5f, 1);
    AddQuad({30, 180, 90}, 3);
    camera->CameraViewport(16, 8, 32, 40);
    const Frame direct = TwiceRendered();
    EXPECT_THAT(direct.At(kMiddle, 28), IsColor(250, 200, 10));

    camera->HideEntity();
    PostFX* chain = PassThrough(camera);
    EXPECT_EQ(TwiceRendered(), direct);
    EXPECT_THAT((std::array{camera->vx, camera->vy, camera->vwidth, camera->vheight}),
                testing::ElementsAre(16, 16, 32, 40));
    EXPECT_THAT((std::array{chain->pass[0].width, chain->pass[0].height}),
                testing::ElementsAre(32, 40));

    // Twice as large as the depth buffer was made: the whole target is drawn, depth and all.
    chain->AddRenderTarget(0, 1, false, 8, 2);
    EXPECT_THAT((std::array{chain->depth_width, chain->depth_height}),
                testing::ElementsAre(64, 80));
    const Frame doubled = TwiceRendered();
    for (const auto& [x, y] : {std::pair{20, 12}, {44, 12}, {20, 44}, {44, 44}, {kMiddle, 28}}) {
        EXPECT_EQ(doubled.At(x, y), direct.At(x, y)) << x << ", " << y;
    }
}

TEST_F(PostFXTest, TargetsTakeTheirSizeAndFormatFromTheArguments) {
    PostFX* chain = PostFX::CreatePostFX(camera, 2);
    PostFXPass& pass = chain->pass[1];
    struct Case {
        float factor;
        int bits;
        int side;
        GLint format;
    };
    for (const auto& [factor, bits, side, format] :
         {Case{0.5f, 8, 32, GL_RGBA8}, Case{1, 16, 64, GL_RGBA16F}, Case{0.26f, 32, 16, GL_RGBA32F},
          Case{0.001f, 7, 1, GL_RGBA8}, Case{-3, 0, 1, GL_RGBA8}}) {
        chain->AddRenderTarget(1, 2, true, bits, factor);
        ASSERT_EQ(pass.target.size(), 3u);
        EXPECT_EQ(pass.width, side);
        EXPECT_EQ(pass.height, side);
        EXPECT_EQ(InternalFormat(pass.target[1].get()), format);
        EXPECT_EQ(pass.depth_index, 2);
        glBindFramebuffer(GL_FRAMEBUFFER, chain->framebuffer[1].get());
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum{GL_FRAMEBUFFER_COMPLETE});
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    for (const int refused : {-1, PostFX::kMaxColorTargets + 1}) {
        chain->AddRenderTarget(1, refused, false, 8, 1);
        EXPECT_EQ(pass.target.size(), 3u);
    }
    chain->AddRenderTarget(2, 1, false, 8, 1);
    chain->AddRenderTarget(-1, 1, false, 8, 1);
    EXPECT_EQ(chain->pass[0].target.size(), 0u);
    EXPECT_FALSE(PostFX::CreatePostFX(camera, 0));
    EXPECT_FALSE(PostFX::CreatePostFX(nullptr, 1));
    EXPECT_EQ(PostFX::postfx_list.size(), 1);
}

TEST_F(PostFXTest, InputsFollowTheirSourcePassToNewTargetsOrGo) {
    PostFX* chain = PostFX::CreatePostFX(camera, 2);
    chain->PostFXBuffer(1, 0, 1, 0);  // Pass 0 has no targets yet.
    EXPECT_TRUE(chain->pass[1].inputs.empty());
    chain->AddRenderTarget(0, 2, false, 8, 1);
    chain->PostFXBuffer(1, 0, 2, 0);
    chain->PostFXBuffer(1, 0, 0, 1);  // No depth texture: colour target 1.
    chain->PostFXBuffer(1, 0, 3, 2);
    chain->PostFXBuffer(1, 0, 1, -1);
    chain->PostFXBuffer(1, 0, 1, 100000);
    chain->PostFXBuffer(1, 2, 1, 0);
    ASSERT_EQ(chain->pass[1].inputs.size(), 2u);
    EXPECT_EQ(chain->pass[1].inputs[1].target_index, 0);

    chain->AddRenderTarget(0, 1, false, 8, 1);
    ASSERT_EQ(chain->pass[1].inputs.size(), 1u);
    EXPECT_EQ(chain->pass[1].inputs[0].target_index, 0);
}

TEST_F(PostFXTest, TargetZeroIsTheDepthTextureOrElseTheFirstColourTarget) {
    AddQuad({200, 100, 40});
    PostFX* chain = PostFX::CreatePostFX(camera, 1);
    chain->AddRenderTarget(0, 1, false, 8, 1);
    chain->PostFXBuffer(0, 0, 0, 0);
    EXPECT_THAT(TwiceRendered().At(kMiddle, kMiddle), IsColor(200, 100, 40));

    chain->AddRenderTarget(0, 1, true, 8, 1);
    chain->PostFXShader(0, PassShader("uniform sampler2D depth; void main() {"
                                      " gl_FragColor = vec4(texture2D(depth,"
                                      " gl_TexCoord[0].st).rrr, 1.0); }"));
    const Frame depth = TwiceRendered();
    // At distance 2 between planes at 1 and 1000: (1 - 1/2) / (1 - 1/1000) of the way, 127.6.
    EXPECT_THAT(depth.At(kMiddle, kMiddle), IsColor(128, 128, 128));
    EXPECT_THAT(depth.At(2, 2), IsColor(255, 255, 255));
}

TEST_F(PostFXTest, ATextureInputShowsTheFrameAskedForWhereItHasOne) {
    const TempFolder folder;
    const std::string grid = folder.Write("grid.tga", MakeTgaFile(NumberedCells(3, 1, 4)));
    Texture* two = Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 2);
    Texture* single = Texture::LoadTexture(grid, 0);
    Texture* volume = Material::LoadMaterial(grid, 0, 4, 4, 0, 3);
    ASSERT_TRUE(two && single && volume);
    PostFX* chain = PostFX::CreatePostFX(camera, 1);
    chain->PostFXTexture(0, volume, 0, 1);  // Not a picture: passed over.
    chain->PostFXTexture(0, nullptr, 0, 0);
    EXPECT_EQ(chain->pass[0].inputs.size(), 1u);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 255));  // Nothing drawn over the scene.

    struct Case {
        Texture* texture;
        int frame;
        int cell;
    };
    for (const auto& [texture, frame, cell] : {Case{two, 1, 1}, Case{two, 0, 0}, Case{two, 2, 0},
                                               Case{two, -1, 0}, Case{single, 5, 1}}) {
        chain->pass[0].inputs.clear();
        chain->PostFXTexture(0, texture, 0, frame);
        EXPECT_THAT(RenderMiddle(), IsColor(CellColor(cell))) << frame;
    }
}

TEST_F(PostFXTest, APassWithoutInputsRunsItsShaderAndCallbackOnly) {
    PostFX* chain = PostFX::CreatePostFX(camera, 1);
    Shader* shader = PassShader("void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }");
    int on = 0;
    int calls = 0;
    shader->ShaderFunction([&] { ++on; }, nullptr);
    chain->PostFXShader(0, shader);
    chain->PostFXFunction(0, [&] {
        ++calls;
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);  // The pass's own square, drawn red.
    });
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));
    EXPECT_EQ(on, 1);
    EXPECT_EQ(calls, 1);

    chain->PostFXFunction(0, nullptr);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 255));
}

TEST_F(PostFXTest, AFreedShaderLeavesItsPassPlainAndAFreedCameraItsChain) {
    AddQuad({10, 220, 60});
    PostFX* chain = PassThrough(camera);
    Shader* red = PassShader("void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }");
    chain->PostFXShader(0, red);
    chain->PostFXShaderPass(0, "absent", 3);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));
    red->FreeShader();
    EXPECT_THAT(RenderMiddle(), IsColor(10, 220, 60));

    Camera* other = Camera::CreateCamera();
    other->CameraClsColor(90, 90, 90);
    other->TurnEntity(0, 180, 0);
    camera->FreeEntity();
    EXPECT_THAT(RenderMiddle(), IsColor(90, 90, 90));
    EXPECT_EQ(Global3D::camera_in_use, other);
}

TEST_F(PostFXTest, AnOrdinarySceneLooksTheSameAfterAPostEffect) {
    Light::CreateLight()->TurnEntity(30, 20, 0);
    camera->CameraFogMode(1);
    camera->CameraFogRange(1, 8);
    Mesh* lit = Mesh::CreateSphere(12);
    lit->PositionEntity(-1, 0.8f, 4);
    lit->EntityColor(200, 120, 40);
    Mesh* colored = AddQuad({255, 255, 255}, 3);
    colored->PositionEntity(0.8f, -0.5f, 3);
    colored->EntityFX(2);
    for (int vertex = 0; vertex < 4; ++vertex) {
        colored->GetSurface(1)->VertexColor(vertex, static_cast<float>(vertex * 60),
                                            static_cast<float>(255 - vertex * 60), 90);
    }
    Mesh* glass = AddQuad({40, 90, 250}, 2.5f);
    glass->EntityAlpha(0.5f);
    glass->PositionEntity(0.3f, 0.3f, 2.5f);
    AddQuad({255, 255, 255}, 5)->EntityTexture(*MakeTexture({{200, 0, 0}, {0, 200, 0}}, 2));
    const Frame plain = TwiceRendered();

    // A hidden camera whose chain draws into the top left corner of the window only.
    Camera* corner = Camera::CreateCamera();
    corner->CameraViewport(0, 0, 12, 12);
    corner->HideEntity();
    PostFX* chain = PassThrough(corner);
    chain->PostFXShader(0, PassShader("uniform sampler2D scene; void main() {"
                                      " gl_FragColor = texture2D(scene, gl_TexCoord[0].st); }"));
    const Frame after = TwiceRendered();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    int differing = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if ((x >= 12 || y >= 12) && after.At(x, y) != plain.At(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Global3D::fx1 == -1 || Global3D::fx1 == 0);
    EXPECT_EQ(Global3D::camera_in_use, corner);  // The last camera, as without post effects.
}

TEST_F(PostFXTest, ASteadyFrameWithAPostEffectAllocatesNothing) {
    AddQuad({200, 100, 40});
    PostFX* chain = PostFX::CreatePostFX(camera, 2);
    chain->AddRenderTarget(0, 1, true, 16, 1);
    chain->AddRenderTarget(1, 1, false, 8, 0.5f);
    chain->PostFXBuffer(0, 0, 1, 0);
    chain->PostFXBuffer(0, 0, 0, 1);
    chain->PostFXBuffer(1, 1, 1, 0);
    chain->PostFXShader(1, PassShader("uniform sampler2D scene; void main() {"
                                      " gl_FragColor = texture2D(scene, gl_TexCoord[0].st); }"));
    chain->PostFXShaderPass(1, "scene", 0);
    RenderWorld();
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0u);
}

}  // namespace
}  // namespace lumora::test

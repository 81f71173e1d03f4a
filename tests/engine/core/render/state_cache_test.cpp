#include <functional>
#include <string>
#include <vector>

#include "engine/core/render/anti_alias.h"
#include "engine/core/scene/light.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/shader/shader.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;

/// Runs a function at its place in the render list.
class Interlude : public Mesh {
public:
    static void Add(int order, std::function<void()> action) {
        Interlude* made = Spawn<Interlude>("Interlude", nullptr);
        made->CreateSurface();
        made->order = order;
        made->action_ = std::move(action);
    }

    void Render() override { action_(); }

private:
    std::function<void()> action_;
};

class StateCacheTest : public SceneTest {
protected:
    StateCacheTest() {
        Global3D::AmbientLight(60, 60, 60);
        Light::CreateLight()->RotateEntity(20, 20, 0);
        camera->CameraClsColor(30, 60, 90);
        camera->CameraFogMode(1);
        camera->CameraFogRange(0, 12);
    }

    /// A ball for every material that sets some state of its own.
    void AddBalls() {
        AddBall("plain");
        AddBall("shiny")->EntityShininess(1);
        AddBall("in memory")->GetSurface(1)->vbo_enabled = 0;
        AddBall("without normals")->GetSurface(1)->vert_norm.clear();
        AddBall("ordered")->order = 1;
        for (const int fx : {1, 2, 4, 8, 16, 34}) AddBall("fx", fx)->EntityFX(fx);
        for (const int blend : {1, 2, 3}) AddBlended("blend", blend);
        for (const int factor : {GL_ONE, GL_DST_COLOR}) {
            AddBlended("custom blend", 6)->GetSurface(1)->brush.gl_blend_src = factor;
        }
        for (int blend = 0; blend <= 9; ++blend) AddTextured("layer blend", blend)->blend = blend;
        AddTextured("masked")->flags = Bits(TextureFlag::kMasked);
        AddTextured("sphere map")->flags = Bits(TextureFlag::kSphereMap);
        AddTextured("turned")->RotateTexture(40);
        Texture* custom = AddTextured("custom combiner");
        custom->TextureGLTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        custom->TextureGLTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_ONE_MINUS_SRC_COLOR);
        AddBall("third unit")->EntityTexture(*MakePattern(), 0, 2);
        AddBall("cube map")->EntityTexture(*MakeCube());
        AddBall("shader")->ShadeMesh(MakeShader());
    }

    std::vector<Mesh*> balls;

private:
    Mesh* AddBall(const std::string& name, int variant = 0) {
        Mesh* ball = balls.emplace_back(Mesh::CreateSphere(4));
        ball->name = name + " " + std::to_string(variant);
        ball->EntityColor(200, 150, 100);
        ball->MeshColor(20, 200, 200, 0.4f);
        ball->PositionEntity(0, 0, 4);
        return ball;
    }

    Mesh* AddBlended(const std::string& name, int blend) {
        Mesh* ball = AddBall(name, blend);
        ball->EntityBlend(blend);
        ball->EntityAlpha(0.4f);
        return ball;
    }

    Texture* AddTextured(const std::string& name, int variant = 0) {
        Texture* texture = MakePattern();
        AddBall(name, variant)->EntityTexture(*texture);
        return texture;
    }

    static Texture* MakePattern() {
        return MakeTexture({{250, 90, 40, 60}, {60, 200, 220}, {220, 220, 90}, {90, 40, 160}}, 2);
    }

    static Texture* MakeCube() {
        Texture* cube = Texture::CreateTexture(1, 1, Bits(TextureFlag::kCubeMap));
        const std::uint8_t texel[] = {0, 255, 0, 255};
        for (int face = 0; face < 6; ++face) {
            cube->cube_face = face;
            cube->BufferToTex(texel);
        }
        return cube;
    }

    static Shader* MakeShader() {
        Shader* shader = Shader::CreateShaderMaterial("");
        shader->LoadStageString(R"(attribute vec3 tint; varying vec3 color;
            void main() { color = tint; gl_TexCoord[0] = gl_MultiTexCoord0;
                          gl_Position = ftransform(); })",
                                ShaderStage::kVertex);
        shader->LoadStageString(R"(uniform sampler2D image; varying vec3 color;
            void main() { gl_FragColor = texture2D(image, gl_TexCoord[0].st) * color.ggbb; })",
                                ShaderStage::kFragment);
        EXPECT_EQ(shader->LinkShader(), 1);
        shader->UseSurface("tint", nullptr, Bits(VertexArray::kRgb));
        shader->UseMatrix("unused", 0);
        shader->ShaderTexture("image", 0, MakePattern());
        return shader;
    }
};

TEST_F(StateCacheTest, EveryMaterialLooksTheSameAfterAnyOther) {
    AddBalls();
    for (Mesh* ball : balls) ball->HideEntity();
    // The earlier ball is drawn behind the camera, where it changes state but no pixel.
    Mesh* earlier = nullptr;
    Interlude::Add(2, [&earlier] {
        if (!earlier) return;
        const Matrix placed = earlier->mat;
        earlier->mat.SetTranslate({0, 0, 9});
        earlier->Render();
        earlier->mat = placed;
    });

    std::vector<Frame> alone;
    for (Mesh* ball : balls) {
        ball->ShowEntity();
        alone.push_back(RenderFrame());
        ball->HideEntity();
    }
    for (std::size_t index = 0; index < balls.size(); ++index) {
        balls[index]->ShowEntity();
        EXPECT_LT(alone[index].Count(IsColor(30, 60, 90)), kSize * kSize) << balls[index]->name;
        for (Mesh* other : balls) {
            earlier = other;
            EXPECT_TRUE(RenderFrame() == alone[index])
                << balls[index]->name << " after " << other->name;
        }
        balls[index]->HideEntity();
    }
}

TEST_F(StateCacheTest, EqualBrushesSetTheMaterialOnceUnlessACallerVoidsTheCache) {
    camera->CameraFogMode(0);
    for (const int order : {1, -1}) {
        Mesh* quad = AddQuad({0, 200, 0});
        quad->EntityFX(Bits(Fx::kFullBright));
        quad->order = order;
    }
    int* voided = nullptr;
    Interlude::Add(0, [&voided] {
        const float red[] = {1, 0, 0, 1};
        glMaterialfv(GL_FRONT, GL_AMBIENT, red);
        if (voided) *voided = Global3D::kUnknownState;
    });
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));

    for (int* cache :
         {&Global3D::alpha_enable, &Global3D::blend_mode, &Global3D::fx1, &Global3D::fx2}) {
        voided = cache;
        EXPECT_THAT(RenderMiddle(), IsColor(0, 200, 0));
    }
}

TEST_F(StateCacheTest, CallersMayUseGlBetweenFrames) {
    AddQuad({200, 100, 50});
    const Frame before = RenderFrame();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE);
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(0, 0, 1);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_LIGHT0);
    glDepthMask(GL_FALSE);
    glMatrixMode(GL_TEXTURE);
    EXPECT_TRUE(RenderFrame() == before);
}

TEST_F(StateCacheTest, SteadyFrameAllocatesNothing) {
    AddBalls();
    Sprite::CreateSprite(balls.front())->EntityAlpha(0.5f);
    camera->CopyEntity()->order = 1;
    AntiAlias(2);
    RenderWorld();
    EXPECT_EQ(CountAllocations([this] {
                  balls.front()->TurnEntity(1, 2, 3);
                  RenderWorld();
              }),
              0u);
}

}  // namespace
}  // namespace lumora::test

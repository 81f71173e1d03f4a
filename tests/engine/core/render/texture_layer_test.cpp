#include <cstdint>
#include <functional>

#include "engine/core/render/brush_layers.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kWhite{255, 255, 255};

class TextureLayerTest : public SceneTest {
protected:
    /// Red and green above blue and white.
    static Texture* MakeQuarters(int flags = 0) {
        return MakeTexture({kRed, kGreen, kBlue, kWhite}, 2, flags);
    }

    /// The quad's quarters in reading order.
    static std::vector<Color> RenderQuarters() {
        const Frame frame = RenderFrame();
        std::vector<Color> colors;
        for (const int y : {24, 40}) {
            for (const int x : {24, 40}) colors.push_back(frame.At(x, y));
        }
        return colors;
    }

    Mesh* quad = AddQuad();
};

TEST_F(TextureLayerTest, EachBlendCombinesAsItsFormulaSays) {
    quad->EntityColor(200, 100, 160);
    Texture* texture = MakeTexture({{102, 204, 255, 51}});
    texture->TextureMultitex(0.25f);
    texture->TextureGLTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    texture->TextureGLTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_ADD_SIGNED);
    quad->EntityTexture(*texture);
    // In an order in which each combiner follows one that would spoil it.
    const std::pair<int, Color> cases[] = {
        {0, {102, 204, 255}}, {1, {180, 121, 179}}, {2, {80, 80, 160}},  {3, {255, 255, 255}},
        {5, {160, 160, 255}}, {4, {3, 3, 3}},       {7, {98, 0, 0}},     {8, {176, 126, 184}},
        {6, {120, 20, 0}},    {9, {175, 177, 255}}, {42, {80, 80, 160}},
    };
    for (const auto& [blend, expected] : cases) {
        texture->TextureBlend(blend);
        EXPECT_THAT(RenderMiddle(), IsColor(expected)) << "blend " << blend;
    }
}

TEST_F(TextureLayerTest, EntityLayersCoverSurfaceLayersSlotBySlot) {
    Brush& surface = quad->GetSurface(1)->brush;
    Texture* added = MakeTexture({{0, 0, 90}});
    added->TextureBlend(Bits(LayerBlend::kAdd));
    surface.BrushTexture(*MakeTexture({{0, 70, 0}}), 0, 0);
    surface.BrushTexture(*added, 0, 7);
    Texture* cover = MakeTexture({{50, 0, 0}});
    quad->EntityTexture(*cover);
    EXPECT_THAT(RenderMiddle(), IsColor(50, 0, 90));

    Texture::store.Free(*cover);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 70, 90));
}

TEST_F(TextureLayerTest, PlacementWrappingAndCoordinateSet) {
    Surface& surface = *quad->GetSurface(1);
    for (int vertex = 0; vertex < 4; ++vertex) surface.VertexTexCoords(vertex, 0.75f, 0.25f, 0, 2);
    const struct {
        std::function<void(Texture&)> set;
        int flags;
        std::vector<Color> expected;
    } cases[] = {
        {[](Texture&) {}, 0, {kRed, kGreen, kBlue, kWhite}},
        {[](Texture& t) { t.PositionTexture(0.5f, 0); }, 0, {kGreen, kRed, kWhite, kBlue}},
        {[](Texture& t) { t.PositionTexture(0.5f, 0.5f); },
         Bits(TextureFlag::kClampU),
         {kBlue, kBlue, kRed, kRed}},
        {[](Texture& t) { t.PositionTexture(0.5f, 0.5f); },
         Bits(TextureFlag::kClampV),
         {kGreen, kRed, kGreen, kRed}},
        {[](Texture& t) { t.ScaleTexture(2, 1); }, 0, {kRed, kRed, kBlue, kBlue}},
        {[](Texture& t) { t.RotateTexture(90); }, 0, {kGreen, kWhite, kRed, kBlue}},
        {[](Texture& t) { t.TextureCoords(1); }, 0, {kGreen, kGreen, kGreen, kGreen}},
    };
    for (const auto& [set, flags, expected] : cases) {
        Texture* texture = MakeQuarters(flags);
        set(*texture);
        quad->EntityTexture(*texture);
        EXPECT_EQ(RenderQuarters(), expected);
    }
}

TEST_F(TextureLayerTest, MipmappedTexturesAreFilteredSmoothly) {
    Texture::AnIsoSupport = 1;
    Texture::global_aniso = 0.5f;  // Below what GL accepts.
    quad->EntityTexture(*MakeQuarters(Bits(TextureFlag::kMipmapped, TextureFlag::kAnisotropic)));
    EXPECT_THAT(RenderMiddle(), IsColor(128, 135, 135));
}

TEST_F(TextureLayerTest, LastLayerDecidesOnMasking) {
    camera->CameraClsColor(0, 0, 90);
    quad->EntityTexture(*MakeTexture({{200, 0, 0, 100}}, 1, Bits(TextureFlag::kMasked)));
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 90));
    quad->EntityTexture(*MakeTexture({kWhite}), 0, 1);
    EXPECT_THAT(RenderMiddle(), IsColor(200, 0, 0));
}

TEST_F(TextureLayerTest, SphereMapShowsItsImageUpright) {
    quad->FreeEntity();
    Mesh* sphere = Mesh::CreateSphere(16);
    sphere->PositionEntity(0, 0, 2);
    sphere->EntityTexture(*MakeQuarters(Bits(TextureFlag::kSphereMap)));
    EXPECT_THAT(RenderQuarters(), testing::ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(TextureLayerTest, CubeMapStandsStillWhileTheCameraTurns) {
    Texture* cube = Texture::CreateTexture(1, 1, Bits(TextureFlag::kCubeMap));
    for (cube->cube_face = 0; cube->cube_face < 6; ++cube->cube_face) {
        const std::uint8_t texel[] = {static_cast<std::uint8_t>(cube->cube_face * 40), 9, 9, 255};
        cube->BufferToTex(texel);
    }
    quad->EntityTexture(*cube);
    quad->EntityParent(camera);
    // A mirror in front of the camera shows what lies behind it.
    for (const auto& [yaw, face] : {std::pair{0.0f, 3}, {90.0f, 2}, {180.0f, 1}, {-90.0f, 0}}) {
        camera->RotateEntity(0, yaw, 0);
        EXPECT_THAT(RenderMiddle(), IsColor(face * 40, 9, 9)) << "yaw " << yaw;
    }

    camera->RotateEntity(0, 0, 0);
    quad->RotateEntity(0, 35, 0);
    EXPECT_THAT(RenderMiddle(), IsColor(2 * 40, 9, 9));  // The reflection turns twice as far
    cube->cube_mode = Bits(CubeMode::kNormal);
    EXPECT_THAT(RenderMiddle(), IsColor(3 * 40, 9, 9));  // as the normal.
}

TEST_F(TextureLayerTest, ABrushDrawsOnlyNamesThatItsTextureOwns) {
    // A texture loaded again as another kind of image gives its old GL names back, and GL may
    // hand them to another texture.
    Texture* texture = MakeQuarters();
    Brush brush;
    brush.BrushTexture(*texture);
    BrushLayers layers;
    EXPECT_EQ(layers.Collect(brush, Brush()).front().name, texture->texture);
    brush.cache_frame[0] = static_cast<int>(MakeQuarters()->texture);
    EXPECT_EQ(layers.Collect(brush, Brush()).front().name, texture->texture);
}

}  // namespace
}  // namespace lumora::test

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/geometry/shader/shader.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/dds_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::engine {
namespace {

using namespace test;
using testing::Each;

constexpr int kCube = Bits(TextureFlag::kCubeMap);
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

std::uint8_t* BytesOf(Frame& image) { return reinterpret_cast<std::uint8_t*>(image.pixels.data()); }

Frame Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    return PaintImage(width, height, [&](int, int) {
        return std::bit_cast<Color>(static_cast<std::uint32_t>(random()));
    });
}

Frame Plain(int width, int height, Color color) {
    return PaintImage(width, height, [color](int, int) { return color; });
}

class TextureTransferTest : public SceneTest {
protected:
    /// A red quad over the top left quarter of a blue view, hiding a green one that is drawn later.
    void BuildScene() {
        camera->CameraClsColor(0, 0, 255);
        AddQuad({0, 255, 0}, 3)->MoveEntity(-1.5f, 1.5f, 0);
        AddQuad(kRed)->MoveEntity(-1, 1, 0);
    }

    static std::vector<float> Depths(const Texture& texture, int level = 0) {
        std::vector<float> depths(
            static_cast<std::size_t>(texture.width >> level) * (texture.height >> level), -1);
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        glGetTexImage(GL_TEXTURE_2D, level, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
        return depths;
    }

    /// What the depth buffer holds two units from a camera with a range of 1 to 1000.
    static constexpr float kQuadDepth = 0.5005f;
};

TEST_F(TextureTransferTest, EveryLevelEqualsTheOneThatGluBuilds) {
    for (const auto& [width, height] : {std::pair{512, 2}, {2, 64}, {16, 16}, {1, 1}, {12, 5}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Texture* const texture = Texture::CreateTexture(width, height, 0);
        const auto reference = gl::TextureName::Generate();
        for (const unsigned round : {1, 2}) {
            Frame image = Noise(width, height, round);
            texture->BufferToTex(BytesOf(image));
            glBindTexture(GL_TEXTURE_2D, reference.get());
            gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                              BytesOf(image));
            for (int level = 0; level <= 10; ++level) {
                EXPECT_EQ(ReadTexture(GL_TEXTURE_2D, texture->texture, level),
                          ReadTexture(GL_TEXTURE_2D, reference.get(), level));
            }
        }
    }
}

TEST_F(TextureTransferTest, TransfersOfEveryFrameAllocateNothing) {
    Texture* const texture = Texture::CreateTexture(32, 2, 0);
    Frame image = Noise(32, 2, 1);
    const auto transfer = [&] {
        texture->BufferToTex(BytesOf(image));
        texture->BackBufferToTex(false);
        texture->CameraToTex(*camera);
    };
    transfer();
    EXPECT_EQ(CountAllocations(transfer), 0u);
}

TEST_F(TextureTransferTest, ReadingBackFillsExactlyTheTexturesOwnSize) {
    const Color color{10, 20, 30, 40};
    Texture* const texture = Texture::CreateTexture(7, 3, 0);  // Stored as 8 x 4.
    Frame buffer = Plain(7, 4, kBlue);
    texture->TexToBuffer(BytesOf(buffer));
    EXPECT_THAT(buffer.pixels, Each(kBlue));

    Frame image = Plain(7, 3, color);
    texture->BufferToTex(BytesOf(image));
    texture->TexToBuffer(BytesOf(buffer));
    EXPECT_EQ(buffer.Count(IsColor(color)), 7 * 3);
    EXPECT_EQ(buffer.At(0, 3), kBlue);
}

TEST_F(TextureTransferTest, CubeFacesFourAndFiveAreDownAndUp) {
    const std::array<GLenum, 6> targets = {
        GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
        GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
        GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};
    Texture* const uploaded = Texture::CreateTexture(kSize, kSize, kCube);
    Texture* const rendered = Texture::CreateTexture(kSize, kSize, kCube);
    for (const int face : {0, 1, 2, 3, 4, 5, 6, -1}) {
        const Color color = CellColor(face < 0 ? 6 : face);
        Frame image = Plain(kSize, kSize, color);
        uploaded->cube_face = rendered->cube_face = face;
        uploaded->BufferToTex(BytesOf(image));
        camera->CameraClsColor(color.red, color.green, color.blue);
        rendered->CameraToTex(*camera);
    }
    for (int face = 0; face < 6; ++face) {
        EXPECT_THAT(ReadTexture(targets[face], rendered->texture, 1).At(9, 9),
                    IsColor(CellColor(face)));
        EXPECT_EQ(ReadTexture(targets[face], uploaded->texture).At(9, 9), CellColor(face));
        Frame buffer = Plain(kSize, kSize, {});
        uploaded->cube_face = face;
        uploaded->TexToBuffer(BytesOf(buffer));
        EXPECT_EQ(buffer.At(9, 9), CellColor(face));
    }
}

TEST_F(TextureTransferTest, ATransferLiftsTheLevelLimitOfADdsFile) {
    const TempFolder folder;
    Texture* const texture =
        Texture::LoadTexture(folder.Write("one.dds", MakeDdsFile({DdsKind::kDxt1}, kRed)), 0);
    Frame image = Plain(4, 4, kBlue);
    texture->BufferToTex(BytesOf(image));
    GLint last_level = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &last_level);
    EXPECT_GE(last_level, 2);
    EXPECT_EQ(ReadTexture(GL_TEXTURE_2D, texture->texture), image);
}

TEST_F(TextureTransferTest, BothBackBufferCopiesShowTheTopLeftCornerTheRightWayUp) {
    BuildScene();
    RenderWorld();
    const std::array textures = {Texture::CreateTexture(32, 64, 0),
                                 Texture::CreateTexture(32, 64, 0)};
    textures[0]->BackBufferToTex(false);
    textures[1]->BackBufferToTex(true);
    Mesh* const screen = AddQuad({255, 255, 255}, 1.5f);
    for (Texture* texture : textures) {
        screen->EntityTexture(*texture);
        const Frame frame = RenderFrame();
        EXPECT_THAT(frame.At(44, 20), IsColor(kRed));
        EXPECT_THAT(frame.At(20, 44), IsColor(kBlue));
    }
}

TEST_F(TextureTransferTest, ACameraRendersIntoTheTextureWithDepthAndMipLevels) {
    BuildScene();
    Mesh* const textured = AddQuad();
    textured->MoveEntity(1, -1, 0);
    textured->EntityTexture(*MakeTexture({{255, 255, 0}}));
    Texture* const texture = Texture::CreateTexture(kSize, kSize, 0);
    for (const auto stencil : {Texture::Stencil::kWith, Texture::Stencil::kWithout}) {
        texture->CameraToTex(*camera, stencil);
        const Frame half = ReadTexture(GL_TEXTURE_2D, texture->texture, 1);
        EXPECT_THAT(half.At(8, 24), IsColor(kRed));
        EXPECT_THAT(half.At(24, 8), IsColor(255, 255, 0));
        EXPECT_THAT(half.At(8, 8), IsColor(kBlue));
    }
    EXPECT_EQ(Global3D::camera_in_use, camera);
    EXPECT_EQ(ReadFrame().Count(IsColor(0, 0, 0)), kSize * kSize) << "the window was drawn on";
}

TEST_F(TextureTransferTest, OneTextureTakesDepthAndColourInTurn) {
    BuildScene();
    Texture* const texture = Texture::CreateTexture(kSize, kSize, 0);
    texture->DepthBufferToTex(camera);
    const std::vector<unsigned> names = texture->framebuffer;
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(Depths(*texture, 1)[24 * 32 + 8], kQuadDepth, 1e-3);
        EXPECT_EQ(Depths(*texture)[0], 1);
        texture->CameraToTex(*camera);
        EXPECT_THAT(ReadTexture(GL_TEXTURE_2D, texture->texture).At(16, 48), IsColor(kRed));
        texture->DepthBufferToTex(camera);
    }
    EXPECT_EQ(texture->framebuffer, names);
    Texture::store.Free(*texture);
    EXPECT_FALSE(glIsFramebuffer(names.at(0)) || glIsRenderbuffer(names.at(1)));
}

TEST_F(TextureTransferTest, ATextureThatACallbackFreesInItsRenderGoesWhenTheRenderEnds) {
    for (const bool depth : {false, true}) {
        Texture* const texture = Texture::CreateTexture(kSize, kSize, 0);
        const Ref<Texture> doomed = texture;
        Shader* const shader = Shader::CreateShaderMaterial("");
        shader->ShaderFunction(
            [doomed] {
                if (doomed) Texture::store.Free(*doomed);
            },
            nullptr);
        AddQuad()->ShadeMesh(shader);
        depth ? texture->DepthBufferToTex(camera) : texture->CameraToTex(*camera);
        EXPECT_EQ(doomed, nullptr);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << "depth: " << depth;
    }
}

TEST_F(TextureTransferTest, NothingIsDrawnOrCopiedIntoATextureThatGlCannotHold) {
    GLint longest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
    const struct {
        int width;
        int height;
        int flags;
    } cases[] = {{longest + 1, 8, 0}, {8, longest + 1, 0}, {0, 8, 0}};
    for (const auto& [width, height, flags] : cases) {
        Texture* const texture = Texture::CreateTexture(width, height, flags);
        texture->CameraToTex(*camera);
        texture->DepthBufferToTex(camera);
        texture->DepthBufferToTex(nullptr);
        texture->BackBufferToTex(true);
        texture->BackBufferToTex(false);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << width << " x " << height;
    }
}

TEST_F(TextureTransferTest, WithoutACameraDepthComesFromTheWindowsTopLeftCorner) {
    BuildScene();
    RenderWorld();
    Texture* const texture = Texture::CreateTexture(16, 16, 0);
    texture->DepthBufferToTex(nullptr);
    EXPECT_THAT(Depths(*texture), Each(testing::FloatNear(kQuadDepth, 1e-3)));
}

}  // namespace
}  // namespace lumora::engine

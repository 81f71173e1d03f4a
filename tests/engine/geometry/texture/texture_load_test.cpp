#include <array>
#include <functional>
#include <string>

#include "engine/geometry/texture/material.h"
#include "tests/engine/scene_test.h"
#include "tests/support/captured_output.h"
#include "tests/support/dds_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::engine {
namespace {

using namespace test;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kCube = Bits(TextureFlag::kCubeMap);
constexpr std::array<GLenum, 6> kLoadOrder = {
    GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y};

class TextureLoadTest : public SceneTest {
protected:
    TextureLoadTest() {
        Global3D::TextureFrames(0, 1, 2, 3, 4, 5);
        Global3D::TextureFaces(0, 1, 2, 3, 4, 5);
        Global3D::CubemapFlip(1);
    }

    std::string WriteTga(const char* name, const Frame& image) {
        return folder.Write(name, MakeTgaFile(image));
    }

    std::string WriteDds(const char* name, DdsKind kind, const Frame& image) {
        return folder.Write(name, MakeDdsFile({kind, image.width, image.height},
                                              [&](DdsPixel at) { return image.At(at.x, at.y); }));
    }

    static std::vector<Color> Texels(unsigned name, GLenum target = GL_TEXTURE_2D) {
        return ReadTexture(target, name).pixels;
    }

    TempFolder folder;
    const std::string grid = WriteTga("grid.tga", NumberedCells(3, 2, 4));
};

TEST_F(TextureLoadTest, AnImageIsDrawnTheRightWayUpWhateverItsFormat) {
    const Frame image = NumberedCells(2, 2, 8);
    image.SavePng(folder.PathOf("cells.png"));
    Mesh* const quad = AddQuad();
    for (const std::string& file :
         {folder.PathOf("cells.png"), WriteDds("cells.dds", DdsKind::kDxt1, image),
          WriteDds("CELLS.Dds", DdsKind::kBgr, image)}) {
        SCOPED_TRACE(file);
        Texture* const texture = Texture::LoadTexture(file, 0);
        ASSERT_TRUE(texture);
        quad->EntityTexture(*texture);
        const Frame frame = RenderFrame();
        for (int cell = 0; cell < 4; ++cell) {
            EXPECT_THAT(frame.At(24 + cell % 2 * 16, 24 + cell / 2 * 16), IsColor(CellColor(cell)));
        }
    }
}

TEST_F(TextureLoadTest, TheAlphaAndMaskFlagsChangeFourBytePixelsOnly) {
    const Frame image{2, 1, {{0, 0, 0, 200}, {10, 20, 32, 100}}};
    const auto alphas = [](const std::string& file, int flags) {
        const auto texels = Texels(Texture::LoadTexture(file, flags)->texture);
        return std::array<int, 2>{texels[0].alpha, texels[1].alpha};
    };
    for (const auto& file : {WriteTga("a.tga", image), WriteDds("a.dds", DdsKind::kBgra, image)}) {
        EXPECT_THAT(alphas(file, 0), ElementsAre(200, 100));
        EXPECT_THAT(alphas(file, 2), ElementsAre(0, 20));
        EXPECT_THAT(alphas(file, 4), ElementsAre(0, 100));
    }
    const Texture* const plain = Texture::LoadTexture(WriteDds("b.dds", DdsKind::kRgb, image), 6);
    EXPECT_THAT(Texels(plain->texture), ElementsAre(Color{0, 0, 0}, Color{10, 20, 32}));

    Texture::TextureFilter("filtered", 6);
    EXPECT_THAT(alphas(WriteTga("filtered.tga", image), 0), ElementsAre(200, 100));
}

TEST_F(TextureLoadTest, FramesRunAlongTheRowsFromAFirstCellThatWraps) {
    for (const auto& file : {grid, WriteDds("grid.dds", DdsKind::kDxt5, NumberedCells(3, 2, 4))}) {
        const Texture* const strip = Texture::LoadAnimTexture(file, 0, 4, 4, 6 + 2, 3);
        ASSERT_TRUE(strip);
        ASSERT_EQ(strip->frames.size(), 3u);
        EXPECT_EQ(strip->texture, strip->frames[0]);
        EXPECT_THAT((std::array{strip->width, strip->height, strip->no_frames}),
                    ElementsAre(4, 4, 3));
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(Texels(strip->frames[frame]), std::vector(16, CellColor(2 + frame)));
        }
    }
}

TEST_F(TextureLoadTest, CubeFacesFollowTheWorldsTablesAndFlip) {
    const Color marker{9, 9, 9};
    const Frame cells = NumberedCells(3, 2, 4);
    const Frame image =
        PaintImage(12, 8, [&](int x, int y) { return y % 4 == 0 ? marker : cells.At(x, y); });
    Global3D::TextureFrames(5, 4, 3, 2, 1, 6);
    for (const auto& file :
         {WriteTga("sky.tga", image), WriteDds("sky.dds", DdsKind::kRgb, image)}) {
        for (const int flip : {1, 0}) {
            Global3D::CubemapFlip(flip);
            Texture* const sky = Texture::LoadAnimTexture(file, kCube, 4, 4, 0, 1)->Copy(0);
            ASSERT_TRUE(sky);
            for (int slot = 0; slot < 6; ++slot) {
                const Frame face = ReadTexture(kLoadOrder[slot], sky->texture);
                EXPECT_EQ(face.At(0, flip ? 3 : 0), marker);
                EXPECT_EQ(face.At(0, 1), CellColor(5 - slot));
            }
        }
    }
}

TEST_F(TextureLoadTest, ADdsCubeMapLoadsWholeHoweverItIsAskedFor) {
    const std::string file =
        folder.Write("sky.dds", MakeDdsFile({DdsKind::kDxt1, 4, 4, 1, true},
                                            [](DdsPixel at) { return CellColor(at.face); }));
    for (const Texture* sky : {Texture::LoadTexture(file, 0), Texture::LoadTexture(file, kCube),
                               Texture::LoadAnimTexture(file, 0, 2, 2, 0, 2)}) {
        ASSERT_TRUE(sky && sky->IsCubeMap());
        for (int face = 0; face < 6; ++face) {
            EXPECT_EQ(Texels(sky->texture, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face),
                      std::vector(16, CellColor(face)));
        }
    }
}

TEST_F(TextureLoadTest, AMaterialStacksItsSlicesAndIsNeverHandedToALoad) {
    const Material* const material = Material::LoadMaterial(grid, 0, 4, 4, 99, 5);
    ASSERT_TRUE(material);
    EXPECT_EQ(ReadTexture(GL_TEXTURE_3D, material->texture), NumberedCells(1, 5, 4));
    EXPECT_TRUE(Texture::tex_list.Contains(*material));
    EXPECT_NE(Texture::LoadTexture(grid, 0), material);
    EXPECT_TRUE(Material::LoadMaterial(grid, 0, 4, 4, 0, 0));
}

TEST_F(TextureLoadTest, AFailedLoadSaysSoAndLeavesEverythingAsItWas) {
    const std::string damaged = folder.Write("damaged.png", "not an image");
    const std::string short_dds = folder.Write("short.dds", "DDS ");
    const std::string sky =
        folder.Write("sky.dds", MakeDdsFile({DdsKind::kBgra, 4, 4, 1, true}, CellColor(1)));
    Texture* const record = Texture::NewTexture();
    const auto frames = [&](int flags, int width, int height, int first, int count) {
        return [=, this] {
            return Texture::LoadAnimTexture(grid, flags, width, height, first, count, record);
        };
    };
    const std::vector<std::function<Texture*()>> loads = {
        [&] { return Texture::LoadTexture(damaged, 0); },
        [&] { return Texture::LoadTexture(short_dds, 0, record); },
        [&] { return Texture::LoadTexture(grid, kCube); },
        [&] { return Material::LoadMaterial(grid, 0, 4, 4, 0, 7); },
        [&] { return Material::LoadMaterial(grid, 0, 0, 4, 0, 1); },
        [&] { return Material::LoadMaterial(grid, 0, 4, 4, 0, -1); },
        [&] { return Material::LoadMaterial(grid, 0, 13, 4, 0, 0); },
        [&] { return Material::LoadMaterial(grid, 0, 4, 9, 0, 1); },
        [&] { return Material::LoadMaterial(sky, 0, 4, 4, 0, 1); },
        frames(0, 0, 4, 0, 2),
        frames(0, 13, 4, 0, 2),
        frames(0, 4, 4, -1, 2),
        frames(0, 4, 4, 4, 3),
        frames(0, 4, 4, 1, 0x7FFFFFFF),
        frames(kCube, 4, 2, 0, 1),
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(&load - loads.data());
        EXPECT_THAT(CaptureStdout([&] { EXPECT_FALSE(load()); }),
                    HasSubstr("Error: Can't Load File '" + folder.path().string()));
        EXPECT_EQ(Texture::store.size(), 1);
        EXPECT_TRUE(Texture::tex_list.empty() && Texture::tex_list_all.empty());
        EXPECT_TRUE(record->file.empty() && record->texture == 0 && record->flags == 0);
    }
}

TEST_F(TextureLoadTest, OnlyTheSameFileCutTheSameWayIsReused) {
    Texture* const whole = Texture::LoadTexture(grid, 0);
    const Ref<Texture> supplied = Texture::NewTexture();
    EXPECT_EQ(Texture::LoadTexture(grid, 0, supplied), whole);
    EXPECT_FALSE(supplied);
    EXPECT_EQ(Texture::LoadTexture(grid, 0, whole), whole);
    EXPECT_EQ(Texture::tex_list.size(), 1);
    EXPECT_EQ(Texture::tex_list_all.size(), 3);

    const Texture* const strip = Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 2);
    EXPECT_EQ(Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 2), strip);
    Texture::LoadAnimTexture(grid, 0, 4, 4, 1, 2);
    Texture::LoadTexture(grid, 2);
    whole->TextureBlend(3);
    Texture::LoadTexture(grid, 0);
    EXPECT_EQ(Texture::tex_list.size(), 5);
}

// A load stores the cube bit by the image and its cut, whatever the flags asked for.
TEST_F(TextureLoadTest, ACubeMapIsReusedWhetherItsFlagsAskedForOneOrNot) {
    const std::string sky =
        folder.Write("sky.dds", MakeDdsFile({DdsKind::kDxt1, 4, 4, 1, true}, CellColor(1)));
    Texture::TextureFilter("grid", kCube);  // Cannot make a cube map of a plain image.
    const std::vector<std::function<Texture*()>> loads = {
        [&] { return Texture::LoadTexture(sky, 0); },
        [&] { return Texture::LoadTexture(sky, kCube); },
        [&] { return Texture::LoadAnimTexture(sky, 0, 2, 2, 0, 2); },
        [&] { return Texture::LoadTexture(grid, 0); },
    };
    constexpr int kLoads = 102;
    for (const auto& load : loads) {
        SCOPED_TRACE(&load - loads.data());
        const Texture* const first = load();
        ASSERT_TRUE(first);
        const unsigned name = first->texture;
        int reused = 0;
        for (int again = 1; again < kLoads; ++again) reused += load() == first ? 1 : 0;
        EXPECT_EQ(reused, kLoads - 1);
        EXPECT_EQ(first->texture, name);
    }
    EXPECT_EQ(std::size_t(Texture::tex_list.size()), loads.size());
    EXPECT_EQ(std::size_t(Texture::tex_list_all.size()), loads.size() * kLoads);
    // The engine's loader gives a cube map from a DDS file no size.
    EXPECT_THAT((std::array{Texture::tex_list.front()->width, Texture::tex_list.front()->height}),
                ElementsAre(0, 0));
}

TEST_F(TextureLoadTest, LoadingIntoAListedTextureShowsOnWhatItIsPaintedOn) {
    Texture* const texture = Texture::LoadTexture(grid, 0);
    AddQuad()->EntityTexture(*texture);
    const std::string other = WriteTga("other.tga", Frame{1, 1, {{10, 200, 30}}});
    EXPECT_EQ(Texture::LoadTexture(other, 0, texture), texture);
    EXPECT_EQ(Texture::tex_list.size(), 1);
    EXPECT_THAT(RenderMiddle(), IsColor(10, 200, 30));

    // Also where it was painted with a frame that the new image does not have.
    Texture* const strip = Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 2);
    Mesh* const front = AddQuad({255, 255, 255}, 1.5f);
    front->EntityTexture(*strip, 1);
    EXPECT_THAT(RenderMiddle(), IsColor(CellColor(1)));
    EXPECT_EQ(Texture::LoadTexture(other, 16, strip), strip);
    EXPECT_THAT(RenderMiddle(), IsColor(10, 200, 30));
}

TEST_F(TextureLoadTest, ACopyIsCutFromTheFirstCellAndPassesItsFlagsBack) {
    Texture* const source = Texture::LoadAnimTexture(grid, 0, 4, 4, 3, 2);
    source->ScaleTexture(2, 4);
    const Texture* const copy = source->Copy(4);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->texture, source->texture);
    EXPECT_THAT(Texels(copy->frames.at(1)), Each(CellColor(1)));
    EXPECT_EQ(copy->v_scale, 0.25f);
    EXPECT_EQ(source->flags, 4);

    folder.Write("grid.tga", "damaged since");
    CaptureStdout([&] { EXPECT_FALSE(source->Copy(2)); });
    EXPECT_EQ(source->flags, 4);
}

TEST_F(TextureLoadTest, FreeingEndsEveryFrameOfALoadedTextureButSparesAMadeOne) {
    Texture* const strip = Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 3);
    Texture::LoadAnimTexture(grid, 0, 4, 4, 0, 3);
    const std::vector<unsigned> names = strip->frames;
    strip->FreeTexture();
    for (const unsigned name : names) EXPECT_FALSE(glIsTexture(name));
    EXPECT_TRUE(Texture::tex_list_all.empty());

    const Ref<Texture> made = Texture::CreateTexture(2, 2, 0);
    made->FreeTexture();
    EXPECT_TRUE(made);
}

}  // namespace
}  // namespace lumora::engine

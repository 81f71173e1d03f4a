#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/path.h"
#include "platform/pixmap/pixmap_loader.h"
#include "tests/commands/command_test.h"
#include "tests/support/captured_output.h"
#include "tests/support/dds_files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;

constexpr int kAlpha = 2;
constexpr int kMasked = 4;
constexpr int kCube = 128;

class TextureCommandTest : public CommandTest {
protected:
    static std::vector<Color> Texels(unsigned name, GLenum target = GL_TEXTURE_2D) {
        return ReadTexture(target, name).pixels;
    }

    TempFolder folder;
    const std::string grid = folder.Write("grid.tga", MakeTgaFile(NumberedCells(3, 2, 4)));
    const std::string damaged = folder.Write("damaged.png", "not an image");
};

/// What holds for both loaders; the parameter is the switch of `LibraryTextures`.
class EitherLoaderTest : public TextureCommandTest, public testing::WithParamInterface<int> {
protected:
    EitherLoaderTest() { LibraryTextures(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, EitherLoaderTest, testing::Values(0, 1),
                         [](const auto& test) { return test.param ? "Engine" : "Wrapper"; });

TEST_P(EitherLoaderTest, EachFrameOfAStripCanBeShown) {
    const auto strip = LoadAnimTexture(grid, 0, 4, 4, 4, 2);
    ASSERT_TRUE(strip);
    EXPECT_THAT(
        (std::array{*strip->width, *strip->no_frames, strip->no_mipmaps[0], strip->gltex.size()}),
        ElementsAre(4, 2, 3, 2));
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    for (const int frame : {0, 1}) {
        EntityTexture(quad, strip, frame);
        EXPECT_THAT(RenderMiddle(), IsColor(CellColor(4 + frame)));
    }
}

TEST_P(EitherLoaderTest, CubeMapsAndTheirCopiesFollowTheFaceTables) {
    TextureFaces(5, 4, 3, 2, 1, 0);
    const auto copy = CopyTexture(LoadAnimTexture(grid, kCube, 4, 4, 0, 1));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Texels(*copy->texture, GL_TEXTURE_CUBE_MAP_NEGATIVE_X),
              std::vector(16, CellColor(5)));
    EXPECT_EQ(Texels(*copy->texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y),
              std::vector(16, CellColor(1)));
    EXPECT_EQ(TextureWidth(copy), GetParam() ? 12 : 4);
}

TEST_P(EitherLoaderTest, ALoadGivesTheLiveWrapperOfTheTextureThatHoldsTheImage) {
    const auto first = NewTexture();
    const auto second = NewTexture();
    EXPECT_EQ(LoadTexture(grid, 0, first), first);
    EXPECT_EQ(LoadTexture(grid, 0, second), first);
    EXPECT_EQ(LoadTexture(grid, 0, first), first);
    EXPECT_EQ(LoadTexture(grid, 0, second), nullptr);
    EXPECT_THAT((std::array{first->exists, second->exists, TTexture::tex_list.size(),
                            TTexture::tex_list_all.size(), TTexture::tex_map.size()}),
                ElementsAre(1, 0, 1, 3, 1));
    EXPECT_NE(LoadAnimTexture(grid, 0, 4, 4, 0, 2), first);

    const unsigned name = *first->texture;
    FreeTexture(first);
    EXPECT_FALSE(glIsTexture(name) || first->pixmap || TextureWidth(first));
    EXPECT_EQ(TTexture::tex_list_all.size(), 1);
}

TEST_P(EitherLoaderTest, AFailedLoadOrCopyGivesNullAndChangesNothing) {
    const auto kept = LoadTexture(grid, 0);
    CaptureStdout([&] {
        EXPECT_FALSE(LoadTexture(folder.PathOf("missing.png")));
        EXPECT_FALSE(LoadTexture(damaged));
        EXPECT_FALSE(LoadTexture(damaged, 0, kept));
        EXPECT_FALSE(LoadTexture(grid, kCube));
        EXPECT_FALSE(LoadAnimTexture(grid, 0, 4, 4, 5, 2, kept));
        EXPECT_FALSE(LoadAnimTexture(grid, 0, 0, 4, 0, 2));
        EXPECT_FALSE(CopyTexture(kept, kCube));
    });
    EXPECT_EQ(TextureName(kept), grid);
    EXPECT_THAT((std::array{*kept->flags, *kept->width, TTexture::tex_list_all.size(),
                            TTexture::tex_map.size()}),
                ElementsAre(9, 12, 1, 1));
}

TEST_P(EitherLoaderTest, ACopyHasItsOwnImageAndPassesItsFlagsBack) {
    const auto source = LoadTexture(grid, 0);
    TextureBlend(source, 3);
    EXPECT_NE(*CopyTexture(source)->texture, *source->texture);
    const auto copy = CopyTexture(source, kMasked);
    EXPECT_THAT((std::array{*source->flags, *copy->flags, *copy->blend, *copy->width}),
                ElementsAre(4, 13, 3, 12));
}

TEST_P(EitherLoaderTest, FiltersAddTheirFlagsToTexturesWhoseFileNamesHoldTheirText) {
    TextureFilter("grid", kMasked);
    const std::string plain = folder.Write("plain.tga", MakeTgaFile(NumberedCells(1, 1, 2)));
    EXPECT_EQ(*LoadTexture(grid, 0)->flags, 9 | kMasked);
    EXPECT_EQ(*LoadTexture(plain, 0)->flags, 9);
    ClearTextureFilters();
    EXPECT_EQ(*CreateTexture(4, 4, 0)->flags, 0);
}

TEST_F(TextureCommandTest, ListOperationsReachOnlyTheTwoTextureLists) {
    const auto listed = LoadTexture(grid, 0);
    const auto fresh = NewTexture();
    EXPECT_EQ(fresh->TexInList(), nullptr);
    fresh->file = grid;
    *fresh->flags = *listed->flags;
    EXPECT_EQ(fresh->TexInList(), listed);

    fresh->TextureListAdd(TTexture::tex_list);
    fresh->TextureListAdd(TTexture::tex_list_all);
    fresh->TextureListAdd(TEntity::entity_list);
    EXPECT_THAT(TTexture::tex_list.Snapshot(), ElementsAre(listed, fresh));
    EXPECT_THAT(TTexture::tex_list_all.Snapshot(), ElementsAre(listed, fresh));

    fresh->TextureListRemove(TTexture::tex_list);
    fresh->TextureListRemove(TEntity::entity_list);
    EXPECT_THAT(TTexture::tex_list.Snapshot(), ElementsAre(listed));
    EXPECT_THAT(TTexture::tex_list_all.Snapshot(), ElementsAre(listed, fresh));
    FreeTexture(fresh);
    EXPECT_THAT(TTexture::tex_list_all.Snapshot(), ElementsAre(listed));
}

TEST_P(EitherLoaderTest, NeitherAFilterNorTextureFlagsTurnATextureIntoACubeMapOrBack) {
    TextureFilter("", kCube);
    const auto flat = LoadTexture(grid, 0);
    ASSERT_TRUE(flat);
    EXPECT_EQ(*flat->flags & kCube, 0);
    const auto cube = LoadAnimTexture(grid, kCube, 4, 4, 0, 1);
    ASSERT_TRUE(cube);
    TextureFlags(flat, kCube | kMasked);
    TextureFlags(cube, kMasked);
    EXPECT_THAT((std::array{*flat->flags, *cube->flags}), ElementsAre(kMasked, kCube | kMasked));

    std::vector<Color> pixels(std::size_t{12} * 8);
    TexToBuffer(flat, pixels.data());
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    EntityTexture(quad, flat);
    EXPECT_THAT(RenderMiddle(), Not(IsColor(0, 0, 0)));
    EntityTexture(quad, cube);
    RenderFrame();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(TextureCommandTest, TheAlphaFlagSparesAnImageWithAlphaOfItsOwn) {
    const Frame image{2, 1, {{0, 0, 0, 200}, {10, 20, 32, 100}}};
    const std::string with_alpha = folder.Write("a.tga", MakeTgaFile(image));
    const std::string without = folder.PathOf("a.png");
    image.SavePng(without);
    EXPECT_EQ(Texels(*LoadTexture(with_alpha, kAlpha)->texture), image.pixels);
    EXPECT_THAT(Texels(*LoadTexture(without, kAlpha)->texture),
                ElementsAre(Color{0, 0, 0, 0}, Color{10, 20, 32, 20}));
    const auto masked = LoadTexture(with_alpha, kMasked);
    EXPECT_THAT(Texels(*masked->texture), ElementsAre(Color{0, 0, 0, 0}, image.pixels[1]));
    EXPECT_EQ(masked->pixmap->ReadPixel(0, 0), 0u);
}

TEST_F(TextureCommandTest, ASingleCellIsNeverReusedAndAFirstCellPastTheEndIsTheLast) {
    const auto cell = LoadAnimTexture(grid, 0, 4, 4, 99, 1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Texels(*cell->texture), std::vector(16, CellColor(5)));
    EXPECT_NE(LoadAnimTexture(grid, 0, 4, 4, 99, 1), cell);
}

TEST_F(TextureCommandTest, FilesAreFoundByBareNameAndInArchivesAndTheLogTellsTheRest) {
    const platform::ScopedWorkingDirectory inside(folder.path().string());
    const CapturedLog log;
    const auto found = LoadTexture("C:\\art\\grid.tga");
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(found->file_abs.str(), grid));
    LoadTexture("grid.tga");
    LoadTexture("damaged.png");
    LoadTexture("some/missing.png");
    EXPECT_FALSE(LoadAnimTexture("grid.tga", 0, 4, 4, 5, 2));  // Of six cells, the sixth and past.
    EXPECT_THAT(log.lines, ElementsAre(" Texture already exists: grid.tga",
                                       " No pixmap texture loaded: damaged.png",
                                       " Invalid texture stream: missing.png",
                                       " Texture cells do not fit the image: grid.tga"));
    EXPECT_EQ(TTexture::FileAbs(grid), grid);

    RunCommand({"zip", "-qm", "art.zip", "grid.tga"});
    EXPECT_EQ(TextureWidth(LoadTexture("zip::art.zip/grid.tga")), 12);
}

TEST_F(TextureCommandTest, DdsIsKnownByItsContentAndLeavesNoRecordBehind) {
    const auto stray =
        platform::LoadPixmap(folder.Write("stray.dds", MakeDdsFile({}, CellColor(0))));
    const auto flat =
        LoadTexture(folder.Write("skin.png", MakeDdsFile({DdsKind::kDxt5}, CellColor(1))));
    EXPECT_EQ(*flat->format, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT);
    EXPECT_EQ(Texels(*flat->texture), std::vector(16, CellColor(1)));
    EXPECT_EQ(*LoadTexture(folder.Write("plain.dds", MakeTgaFile(NumberedCells(1, 1, 2))))->format,
              0);

    const std::string sky =
        folder.Write("sky.dds", MakeDdsFile({DdsKind::kBgr, 2, 2, 1, true},
                                            [](DdsPixel at) { return CellColor(at.face); }));
    for (const int flags : {0, kCube}) {
        const auto cube = LoadTexture(sky, flags);
        EXPECT_THAT((std::array{*cube->flags & kCube, *cube->width, *cube->height}),
                    ElementsAre(kCube, 2, 2));
        EXPECT_EQ(Texels(*cube->texture, GL_TEXTURE_CUBE_MAP_POSITIVE_Y),
                  std::vector(4, CellColor(2)));
        EXPECT_EQ(LoadTexture(sky, flags), cube);
    }
    EXPECT_FALSE(LoadAnimTexture(folder.PathOf("skin.png"), 0, 8, 8, 0, 2));

    ASSERT_THAT(TDDS::dds_list, ElementsAre(TDDS::OfPixmap(stray)));
    TDDS::OfPixmap(stray)->FreeDDS();
}

TEST_F(TextureCommandTest, AMaterialGetsAWrapperOfItsOwnType) {
    const auto material = LoadMaterial(grid, 0, 4, 4, 0, 6);
    ASSERT_TRUE(material);
    EXPECT_EQ(ReadTexture(GL_TEXTURE_3D, *material->texture), NumberedCells(1, 6, 4));
    ClearWorld();
    EXPECT_FALSE(material->instance);
}

// GL refuses a texture's name on any target but its own, so every use of a texture either binds
// it to its target or passes over one that cannot serve there.
TEST_F(TextureCommandTest, AMaterialGoesWhereverATextureGoesWithoutAGlError) {
    ClearTextureFilters();  // Unfiltered, the slices do not blend into each other.
    const auto material = LoadMaterial(grid, 0, 4, 4, 0, 6);
    ASSERT_TRUE(material);
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    EntityTexture(quad, material);
    // The stored coordinates have no third component, so the quad shows the first slice.
    EXPECT_THAT(RenderMiddle(), IsColor(CellColor(0)));

    const auto sprite = CreateSprite();
    PositionEntity(sprite, 0.5f, 0, 2);
    const auto other = CreateCamera();
    const Color marker{1, 2, 3};
    std::vector<Color> pixels(std::size_t{4} * 4, marker);
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"a later layer of a mesh", [&] { EntityTexture(quad, material, 3, 1); }},
        {"a brush on a sprite",
         [&] {
             const auto brush = CreateBrush();
             BrushTexture(brush, material);
             PaintEntity(sprite, brush);
         }},
        {"particles", [&] { CreateParticleEmitter(sprite, quad); }},
        {"BufferToTex", [&] { BufferToTex(material, pixels.data()); }},
        {"TexToBuffer", [&] { TexToBuffer(material, pixels.data()); }},
        {"BackBufferToTex", [&] { BackBufferToTex(material); }},
        {"BackBufferToTex, fast", [&] { BackBufferToTex(material, 0, 0, 1); }},
        {"CameraToTex", [&] { CameraToTex(material, other); }},
        {"DepthBufferToTex", [&] { DepthBufferToTex(material, other); }},
        {"DepthBufferToTex of the window", [&] { DepthBufferToTex(material); }},
        {"a flat shader slot",
         [&] {
             const auto shader = CreateShaderMaterial("");
             ShaderTexture(shader, material, "image", 0);
             ShadeEntity(sprite, shader);
         }},
        {"a post effect", [&] { PostFXTexture(CreatePostFX(camera), 0, material); }},
        {"a copy", [&] { EntityTexture(quad, CopyTexture(material), 0, 2); }},
    };
    for (const auto& [use, apply] : uses) {
        apply();
        UpdateWorld();
        RenderWorld();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << use;
    }
    // The transfers concern flat images and cube faces: they passed over the volume.
    EXPECT_EQ(ReadTexture(GL_TEXTURE_3D, *material->texture), NumberedCells(1, 6, 4));
    EXPECT_THAT(pixels, Each(marker));

    // Loaded with a flat image, the material no longer serves where a volume is needed.
    LoadTexture(grid, 0, material);
    ASSERT_EQ(*material->no_frames, 1);
    const auto shader = CreateShaderMaterial("");
    ShaderMaterial(shader, material, "volume", 0);
    ShadeEntity(quad, shader);
    const auto voxels = CreateVoxelSprite(4);
    PositionEntity(voxels, 0, 0, 3);
    VoxelSpriteMaterial(voxels, material);
    RenderWorld();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(TextureCommandTest, RenderToTextureWorksAlikeOnOldDrivers) {
    const auto other = CreateCamera();
    CameraClsColor(camera, 10, 200, 30);
    for (const float version : {2.1f, 1.5f}) {
        TGlobal3D::GL_Version = version;
        const auto texture = CreateTexture(kSize, kSize);
        CameraToTex(texture, camera);
        std::vector<Color> pixels(std::size_t{kSize} * kSize);
        TexToBuffer(texture, pixels.data());
        EXPECT_THAT(pixels, Each(IsColor(10, 200, 30)));
        EXPECT_NE(texture->framebuffer[0], 0u);

        DepthBufferToTex(texture, camera);
        std::vector<float> depths(std::size_t{kSize} * kSize);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
        EXPECT_THAT(depths, Each(1));
        EXPECT_EQ(TGlobal3D::camera_in_use, version < 2 ? camera : other);
    }
}

/// A window of one size and a square texture of another.
struct RenderSizes {
    int window_width;
    int window_height;
    int texture_size;
};

/// Four quarters that differ in colour and in distance, so that an offset or a flip shows in
/// either picture: red at 2 units top left, green at 3 top right, blue at 4 bottom left, and the
/// yellow background, at the far depth, bottom right.
class RenderToTextureTest : public CommandTest, public testing::WithParamInterface<RenderSizes> {
protected:
    RenderToTextureTest() : CommandTest(GetParam().window_width, GetParam().window_height) {
        CameraClsColor(camera, 255, 255, 0);
        AddQuarter(-1, 1, 2, {255, 0, 0});
        AddQuarter(1, 1, 3, {0, 255, 0});
        AddQuarter(-1, -1, 4, {0, 0, 255});
    }

    /// Covers the quarter of the view to the side of `x` and `y` (each 1 or -1) exactly.
    static void AddQuarter(int x, int y, float distance, Color color) {
        const auto quad = CreateQuad();
        const float half = distance / 2;
        PositionEntity(quad, static_cast<float>(x) * half, static_cast<float>(y) * half, distance);
        ScaleEntity(quad, half, half, 1);
        EntityColor(quad, color.red, color.green, color.blue);
    }

    /// The texel in the middle of each quarter: top left, top right, bottom left, bottom right.
    template <typename Texel>
    static std::array<Texel, 4> Quarters(const std::vector<Texel>& texels, int size) {
        const auto at = [&](int x, int y) { return texels[std::size_t(y) * size + x]; };
        const int near = size / 4, far = size - size / 4;  // Row 0 is the bottom.
        return {at(near, far), at(far, far), at(near, near), at(far, near)};
    }
};

INSTANTIATE_TEST_SUITE_P(, RenderToTextureTest,
                         testing::Values(RenderSizes{320, 240, 64}, RenderSizes{200, 400, 64},
                                         RenderSizes{64, 64, 64}, RenderSizes{96, 64, 128}),
                         [](const auto& test) {
                             const RenderSizes& sizes = test.param;
                             return "Window" + std::to_string(sizes.window_width) + "x" +
                                    std::to_string(sizes.window_height) + "Texture" +
                                    std::to_string(sizes.texture_size);
                         });

TEST_P(RenderToTextureTest, TheViewportFittedToTheTextureShowsTheWholeSceneInIt) {
    const int size = GetParam().texture_size;
    const std::size_t texels = std::size_t(size) * size;
    CameraViewport(camera, 0, 0, size, size);
    RenderWorld();
    CameraProject(camera, -1, 1, 2);
    const std::array projected = {ProjectedX(), ProjectedY()};
    for (const float version : {2.1f, 1.5f}) {
        SCOPED_TRACE(version);
        TGlobal3D::GL_Version = version;
        const auto colors = CreateTexture(size, size);
        CameraToTex(colors, camera);
        std::vector<Color> pixels(texels);
        TexToBuffer(colors, pixels.data());
        EXPECT_THAT(Quarters(pixels, size), ElementsAre(IsColor(255, 0, 0), IsColor(0, 255, 0),
                                                        IsColor(0, 0, 255), IsColor(255, 255, 0)));

        const auto depth = CreateTexture(size, size);
        DepthBufferToTex(depth, camera);
        std::vector<float> depths(texels);
        glBindTexture(GL_TEXTURE_2D, *depth->texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
        // With a range of 1 to 1000, the depth of distance d is 1000 / 999 * (1 - 1 / d).
        const auto depth_of = [](float distance) {
            return testing::FloatNear(1000 / 999.0f * (1 - 1 / distance), 1e-3f);
        };
        EXPECT_THAT(Quarters(depths, size),
                    ElementsAre(depth_of(2), depth_of(3), depth_of(4), testing::FloatEq(1)));
    }
    // Projections still count in the window's viewport.
    CameraProject(camera, -1, 1, 2);
    EXPECT_THAT((std::array{ProjectedX(), ProjectedY()}), ElementsAre(projected[0], projected[1]));
}

TEST_F(TextureCommandTest, TheBackBufferIncludesWhatWasJustDrawnIn2D) {
    BeginMax2D();
    SetColor(255, 255, 255);
    DrawRect(0, 0, 2, 1);
    const auto texture = CreateTexture(2, 2);
    BackBufferToTex(texture);
    EndMax2D();
    const auto white = IsColor(255, 255, 255), black = IsColor(0, 0, 0);
    EXPECT_THAT(Texels(*texture->texture), ElementsAre(white, white, black, black));
}

TEST_F(TextureCommandTest, ACubeMapIsCopiedFromTheWindowFaceByFace) {
    CameraClsColor(camera, 10, 200, 30);
    RenderWorld();
    const auto cube = CreateTexture(4, 4, kCube);
    for (const int face : {3, 0, 1, 2, 4, 5}) {
        SetCubeFace(cube, face);
        BackBufferToTex(cube, 0, 0, face % 2);
    }
    EXPECT_THAT(Texels(*cube->texture, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z), Each(IsColor(10, 200, 30)));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(ImageRects, AreCutOnlyWhenTheyLieWhollyInside) {
    // Four by three pixels of one byte, numbered row by row.
    const std::array<std::uint8_t, 12> image = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::array<std::uint8_t, 4> cut{};
    CopyImageRect(1, 1, 4, 3, 2, 2, image.data(), cut.data(), 1);
    EXPECT_THAT(cut, ElementsAre(5, 6, 9, 10));
    CopyImageRect(2, 0, 4, 3, 2, 2, image.data(), cut.data(), 1, 1);
    EXPECT_THAT(cut, ElementsAre(6, 7, 2, 3));
    // Two pixels of two bytes.
    CopyImageRect(1, 2, 2, 3, 1, 1, image.data(), cut.data(), 2);
    EXPECT_THAT(cut, ElementsAre(10, 11, 2, 3));
    for (const auto& [x, y] : {std::pair{3, 1}, {1, 2}, {-1, 0}}) {
        CopyImageRect(x, y, 4, 3, 2, 2, image.data(), cut.data(), 1);
        EXPECT_THAT(cut, ElementsAre(10, 11, 2, 3)) << x << ", " << y;
    }
}

TEST(TexturePixmaps, AreMeasuredMaskedAndEnlarged) {
    const auto pixmap = platform::CreatePixmap(3, 4, platform::PixelFormat::kBgra8888);
    EXPECT_EQ(TTexture::CheckAlpha(pixmap), kMasked);
    pixmap->WritePixel(0, 0, 0xFF102030);
    EXPECT_EQ(TTexture::CheckAlpha(pixmap), kAlpha);
    EXPECT_EQ(TTexture::ApplyAlpha(pixmap)->ReadPixel(0, 0), 0x20102030u);
    EXPECT_EQ(TTexture::ApplyMask(pixmap, 0x30, 0x20, 0x10)->ReadPixel(0, 0), 0x00102030u);

    const auto enlarged = TTexture::AdjustPixmap(pixmap);
    EXPECT_THAT((std::array{enlarged->width(), enlarged->height()}), ElementsAre(4, 4));
    EXPECT_EQ(TTexture::AdjustPixmap(enlarged), enlarged);
    EXPECT_THAT((std::array{TTexture::Pow2Size(0), TTexture::Pow2Size(300)}), ElementsAre(1, 512));
}

TEST(TexturePixmaps, AlphaAndMaskGiveAPixmapWithoutAlphaOneWithIt) {
    using platform::PixelFormat;
    const std::array<std::uint32_t, 4> colors = {0xFF000000, 0xFF3060F0, 0xFF102030, 0xFFFFFFFF};
    const auto pixels_of = [](const TTexture::Pixmap& image) {
        std::array<std::uint32_t, 4> pixels{};
        for (int x = 0; x < 4; ++x) pixels[x] = image->ReadPixel(x, 0);
        return pixels;
    };
    for (const PixelFormat format :
         {PixelFormat::kRgb888, PixelFormat::kBgr888, PixelFormat::kI8, PixelFormat::kBgra8888}) {
        SCOPED_TRACE(static_cast<int>(format));
        const auto paint = [&] {
            const auto image = platform::CreatePixmap(4, 1, format);
            for (int x = 0; x < 4; ++x) image->WritePixel(x, 0, colors[x]);
            return image;
        };
        const auto original = paint();
        const std::array<std::uint32_t, 4> painted = pixels_of(original);
        const auto with_alpha = TTexture::ApplyAlpha(original);
        ASSERT_TRUE(with_alpha && HasAlpha(with_alpha->format()));
        // Alpha is the mean of red, green and blue.
        const auto mean_alpha = [](std::uint32_t argb) {
            const std::uint32_t sum = (argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF);
            return (argb & 0xFFFFFF) | (sum / 3) << 24;
        };
        EXPECT_THAT(pixels_of(with_alpha),
                    ElementsAre(mean_alpha(painted[0]), mean_alpha(painted[1]),
                                mean_alpha(painted[2]), mean_alpha(painted[3])));

        // The colour is given blue first; only its pixels become clear.
        const std::uint32_t hidden = painted[1];
        const auto masked =
            TTexture::ApplyMask(paint(), hidden & 0xFF, hidden >> 8 & 0xFF, hidden >> 16 & 0xFF);
        ASSERT_TRUE(masked && HasAlpha(masked->format()));
        EXPECT_THAT(pixels_of(masked),
                    ElementsAre(painted[0], hidden & 0xFFFFFF, painted[2], painted[3]));
        // A pixmap that can hold the result holds it.
        EXPECT_EQ(with_alpha == original, HasAlpha(format));
    }
}

}  // namespace
}  // namespace lumora::test

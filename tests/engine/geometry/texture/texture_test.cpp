#include "engine/geometry/texture/texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture_road.h"
#include "engine/geometry/texture/transparency.h"

namespace lumora::engine {
namespace {

TEST(TextureFilters, AddTheirFlagsWhereTheirTextOccursCaseAndAll) {
    Texture::TextureFilter("", 9);
    Texture::TextureFilter("_clamp", 0x30);
    EXPECT_EQ(Texture::FilteredFlags("", 2), 11);
    EXPECT_EQ(Texture::FilteredFlags("media/wall_clamp.png", 0), 0x39);
    EXPECT_EQ(Texture::FilteredFlags("media/Wall_Clamp.png", 0), 9);
    Texture::ClearTextureFilters();
    EXPECT_EQ(Texture::FilteredFlags("media/wall_clamp.png", 2), 2);
}

TEST(TextureSettings, AScaleOfZeroChangesNothing) {
    Texture texture;
    texture.ScaleTexture(2, 4);
    texture.ScaleTexture(8, 0);
    EXPECT_EQ(texture.u_scale, 0.5f);
    EXPECT_EQ(texture.v_scale, 0.25f);
}

TEST(TextureSettings, TheEnvironmentTableHoldsTwelveEntriesUntilItIsEmptied) {
    Texture texture;
    for (int entry = 1; entry <= 13; ++entry)
        texture.TextureGLTexEnvf(1, entry, static_cast<float>(entry) / 16.0f);
    EXPECT_EQ(texture.tex_env_count, 12);
    EXPECT_EQ(texture.tex_env_pname.back(), 12);
    EXPECT_EQ(texture.multitex_factor, 0.75f);

    texture.TextureGLTexEnvi(0, 1, 1);
    EXPECT_EQ(texture.tex_env_count, 0);
    EXPECT_EQ(texture.blend, 9);
}

TEST(CheckAlpha, TellsEvenAlphaFromMixed) {
    std::vector<std::uint8_t> pixels(RgbaSize(16, 9), 255);
    EXPECT_EQ(CheckAlpha(pixels.data(), 16, 9), TextureFlag::kMasked);
    pixels[RgbaSize(16, 1) + 3] = 0;  // Between the sampled rows.
    EXPECT_EQ(CheckAlpha(pixels.data(), 16, 9), TextureFlag::kMasked);
    pixels[RgbaSize(16, 6) + RgbaSize(12, 1) + 3] = 0;
    EXPECT_EQ(CheckAlpha(pixels.data(), 16, 9), TextureFlag::kAlpha);
    EXPECT_EQ(CheckAlpha(nullptr, 0, 0), TextureFlag::kMasked);
}

TEST(TextureRoad, EachLoaderCutsFramesByItsOwnRule) {
    using Kind = TextureCut::Kind;
    const struct {
        int width, height, first, count;
        Kind engine, pixmap;
    } cases[] = {
        {16, 16, 0, 4, Kind::kFrames, Kind::kFrames},
        {16, 16, 0, 1, Kind::kWhole, Kind::kFrames},  // One frame of a size.
        {0, 0, 0, 4, Kind::kWhole, Kind::kFrames},    // Several frames of no size.
        {16, 0, 0, 4, Kind::kFrames, Kind::kFrames},
        {16, 0, 0, 1, Kind::kWhole, Kind::kWhole},
        {0, 0, 0, 1, Kind::kWhole, Kind::kWhole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " count " << c.count);
        const TextureCut engine = kEngineTextureRoad.FramesOf(c.width, c.height, c.first, c.count);
        const TextureCut pixmap = kPixmapTextureRoad.FramesOf(c.width, c.height, c.first, c.count);
        EXPECT_EQ(engine.kind, c.engine);
        EXPECT_EQ(pixmap.kind, c.pixmap);
    }
    // A first frame past the last cell wraps around on the engine's road and stands for the last
    // cell on the other: 3 by 2 cells of 16 by 16, from cell 7 on.
    const auto corner_of_first = [](const TextureRoad& road, int count) {
        const std::optional<std::vector<PixelRect>> cells =
            road.FramesOf(16, 16, 7, count).Cells(48, 32);
        return cells ? std::array{cells->front().x, cells->front().y} : std::array{-1, -1};
    };
    EXPECT_EQ(corner_of_first(kEngineTextureRoad, 2), (std::array{16, 0}));
    EXPECT_EQ(corner_of_first(kPixmapTextureRoad, 1), (std::array{32, 16}));
    EXPECT_EQ(corner_of_first(kPixmapTextureRoad, 2), (std::array{-1, -1}));
}

TEST(CopyPixelRect, FlipsOnRequestAndRefusesARectangleOutsideTheSource) {
    const std::array<std::uint8_t, 9> source = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<std::uint8_t, 4> copy{};
    CopyPixelRect(source.data(), 3, 3, 1, 1, copy.data(), 2, 2, 1, true);
    EXPECT_EQ(copy, (std::array<std::uint8_t, 4>{8, 9, 5, 6}));
    CopyPixelRect(source.data(), 3, 3, 0, 2, copy.data(), 2, 2, 1, false);
    EXPECT_EQ(copy, (std::array<std::uint8_t, 4>{8, 9, 5, 6}));
}

}  // namespace
}  // namespace lumora::engine

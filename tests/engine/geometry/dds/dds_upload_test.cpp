#include "engine/geometry/dds/dds_upload.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/geometry/texture/texture_flags.h"
#include "tests/support/dds_files.h"
#include "tests/support/gl_test.h"

namespace lumora::engine {
namespace {

using test::DdsKind;
using test::DdsPixel;
using test::DdsShape;

/// Irregular, and different in every block, level and face, with two colours to a block.
test::Color Pattern(const DdsPixel& p) {
    const int speckle = (p.x * p.x + 3 * p.y + p.x * p.y * p.y + p.y / 2) % 3 == 0;
    const int shade = p.x / 4 + 3 * (p.y / 4) + 2 * p.level + p.face + 3 * speckle;
    const auto channel = [shade](int bit) -> std::uint8_t { return shade & bit ? 255 : 0; };
    return {channel(1), channel(2), channel(4), static_cast<std::uint8_t>(17 * (shade % 16))};
}

int LastUploadedLevel(GLenum target) {
    GLint level = 0;
    glGetTexParameteriv(target, GL_TEXTURE_MAX_LEVEL, &level);
    return level;
}

/// Uploads go to the context's default textures, and are checked as the driver decodes them.
class DdsUpload : public test::GlTest, public testing::WithParamInterface<DdsKind> {
protected:
    std::unique_ptr<DDS> Load(int width, int height, int levels, bool cube, bool flip) {
        bytes_ = MakeDdsFile(DdsShape{GetParam(), width, height, levels, cube}, Pattern);
        return DDS::Load(bytes_, flip);
    }

    static bool IsCompressed() { return GetParam() <= DdsKind::kDxt5; }

    static test::Color Expected(const DdsPixel& pixel) {
        const DdsKind opaque[] = {DdsKind::kDxt1, DdsKind::kRgb, DdsKind::kBgr, DdsKind::kBgrx};
        test::Color color = Pattern(pixel);
        if (std::count(std::begin(opaque), std::end(opaque), GetParam())) color.alpha = 255;
        return color;
    }

    /// `source` tells which pixel of the file belongs at (x, y).
    template <typename Source>
    static void ExpectLevel(GLenum target, int level, int width, int height, Source source) {
        GLint actual_width = 0;
        GLint actual_height = 0;
        glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &actual_width);
        glGetTexLevelParameteriv(target, level, GL_TEXTURE_HEIGHT, &actual_height);
        ASSERT_EQ(actual_width, width);
        ASSERT_EQ(actual_height, height);
        std::vector<test::Color> pixels(static_cast<std::size_t>(width) * height);
        glGetTexImage(target, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(pixels[y * width + x], Expected(source(x, y)))
                    << "level " << level << " at " << x << ", " << y;
            }
        }
    }

private:
    std::vector<std::uint8_t> bytes_;
};

TEST_P(DdsUpload, EveryLevelOfAnOddSizedImageHasItsColours) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    // The file lists two levels more than GL takes for this size.
    ASSERT_TRUE(UploadTexture2D(*Load(13, 6, 6, false, false), true));
    EXPECT_EQ(LastUploadedLevel(GL_TEXTURE_2D), 3);
    for (int level = 0; level <= 3; ++level) {
        ExpectLevel(GL_TEXTURE_2D, level, 13 >> level, std::max(6 >> level, 1),
                    [level](int x, int y) {
                        return DdsPixel{x, y, level};
                    });
    }
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 8);
}

TEST_P(DdsUpload, FlippingMovesNoPaddingIntoThePicture) {
    ASSERT_TRUE(UploadTexture2D(*Load(10, 14, 4, false, true), true));
    for (int level = 0; level <= 3; ++level) {
        const int height = 14 >> level;
        const int flipped = IsCompressed() && height > 4 ? height / 4 * 4 : height;
        ExpectLevel(GL_TEXTURE_2D, level, 10 >> level, height, [=](int x, int y) {
            return DdsPixel{x, y < flipped ? flipped - 1 - y : y, level};
        });
    }
}

TEST_P(DdsUpload, CubeFacesReachTheirTargets) {
    constexpr int kFlippedOrder[] = {0, 1, 3, 2, 4, 5};
    for (const bool flip : {false, true}) {
        const auto cube = Load(8, 8, 3, true, flip);
        EXPECT_FALSE(UploadTexture2D(*cube, true));
        ASSERT_TRUE(UploadTextureCubeMap(*cube));
        EXPECT_EQ(LastUploadedLevel(GL_TEXTURE_CUBE_MAP), 2);
        for (int face = 0; face < 6; ++face) {
            for (int level = 0; level <= 2; ++level) {
                const int size = 8 >> level;
                ExpectLevel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, size, size,
                            [&](int x, int y) {
                                return flip ? DdsPixel{x, size - 1 - y, level, kFlippedOrder[face]}
                                            : DdsPixel{x, y, level, face};
                            });
            }
        }
    }
}

TEST_P(DdsUpload, ACutRectangleKeepsItsOwnPixelsDownToTheSmallestLevel) {
    const auto image = Load(32, 16, 6, false, false);
    for (const bool flip : {false, true}) {
        const GLenum target = flip ? GL_TEXTURE_CUBE_MAP_NEGATIVE_Z : GL_TEXTURE_2D;
        ASSERT_TRUE(UploadTextureSubImage2D(*image, {24, 8, 8, 8}, true, target, flip));
        EXPECT_EQ(LastUploadedLevel(flip ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D), 3);
        for (int level = 0; level <= 3; ++level) {
            const int size = 8 >> level;
            ExpectLevel(target, level, size, size, [=](int x, int y) {
                return DdsPixel{3 * size + x, size + (flip ? size - 1 - y : y), level};
            });
        }
    }
    EXPECT_FALSE(UploadTextureSubImage2D(*image, {28, 8, 8, 8}, true, GL_TEXTURE_2D, false));

    ASSERT_TRUE(UploadTextureSubImage2D(*image, {4, 8, 10, 6}, false, GL_TEXTURE_2D, false));
    EXPECT_EQ(LastUploadedLevel(GL_TEXTURE_2D), 0);
    ExpectLevel(GL_TEXTURE_2D, 0, 10, 6, [](int x, int y) { return DdsPixel{4 + x, 8 + y}; });
}

TEST_P(DdsUpload, AShortMipChainIsDrawnUnderTheMipmapFilter) {
    std::vector<std::uint8_t> bytes =
        MakeDdsFile({GetParam(), 16, 16, 2}, test::Color{0, 255, 255});
    TextureParameters(GL_TEXTURE_2D, Bits(TextureFlag::kMipmapped));
    ASSERT_TRUE(UploadTexture2D(*DDS::Load(bytes), true));
    glEnable(GL_TEXTURE_2D);
    glRectf(-1, -1, 1, 1);
    EXPECT_THAT(test::ReadPixel(kSize / 2, kSize / 2), test::IsColor(0, 255, 255));
}

std::string NameOf(const testing::TestParamInfo<DdsKind>& info) {
    constexpr const char* kNames[] = {"Dxt1", "Dxt3", "Dxt5", "Rgb", "Bgr", "Rgba", "Bgra", "Bgrx"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, DdsUpload,
                         testing::Values(DdsKind::kDxt1, DdsKind::kDxt3, DdsKind::kDxt5,
                                         DdsKind::kRgb, DdsKind::kBgr, DdsKind::kRgba,
                                         DdsKind::kBgra, DdsKind::kBgrx),
                         NameOf);

}  // namespace
}  // namespace lumora::engine

#include "platform/draw2d/image.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/display/graphics.h"
#include "platform/draw2d/draw2d.h"
#include "tests/support/gl_test.h"

namespace lumora::platform {
namespace {

using test::IsColor;
using test::ReadPixel;
using ImageTest = test::GlTest;

/// Frame 1 is 3 by 2 and magenta, but for a red top left and a white bottom right corner.
std::shared_ptr<TImage> MakeImage(int flags) {
    const auto pixmap = CreatePixmap(3, 2, PixelFormat::kBgr888);
    for (int i = 0; i < 6; ++i) pixmap->WritePixel(i % 3, i / 3, 0xFF00FF);
    pixmap->WritePixel(0, 0, 0xFF0000);
    pixmap->WritePixel(2, 1, 0xFFFFFF);
    auto image = TImage::Create(3, 2, 2, flags, 255, 0, 255);
    image->SetPixmap(1, pixmap);
    return image;
}

TEST_F(ImageTest, IsDrawnUprightScaledAndTintedEvenWhenFreedBeforeTheFlush) {
    SetScale(2, 2);
    SetColor(100, 255, 255);
    DrawImage(*MakeImage(0), 10, 20, 1);
    for (const int empty_frame : {-1, 0, 2}) DrawImage(*MakeImage(0), 0, 0, empty_frame);
    EXPECT_THAT(ReadPixel(10, 20), IsColor(100, 0, 0));
    EXPECT_THAT(ReadPixel(12, 21), IsColor(100, 0, 255));
    EXPECT_THAT(ReadPixel(15, 23), IsColor(100, 255, 255));
    EXPECT_EQ(test::ReadFrame().Count(IsColor(0, 0, 0)), kSize * kSize - 24);
}

TEST_F(ImageTest, FlagsMaskAndFilterIt) {
    SetColor(0, 90, 0);
    DrawRect(0, 0, kSize, kSize);
    SetColor(255, 255, 255);
    DrawImage(*MakeImage(kMaskedImage), 0, 0, 1);
    SetScale(2, 2);
    DrawImage(*MakeImage(kFilteredImage | kMipmappedImage), 10, 0, 1);
    EXPECT_THAT(ReadPixel(0, 0), IsColor(255, 0, 0));
    EXPECT_THAT(ReadPixel(1, 0), IsColor(0, 90, 0));
    EXPECT_THAT(ReadPixel(11, 0), IsColor(255, 0, 64));
}

TEST_F(ImageTest, UsesAndFinallyDeletesAnUploadedCompressedTexture) {
    constexpr GLenum kFormat = GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    constexpr std::array<GLubyte, 8> kGreenBlock = {0xE0, 0x07};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, kFormat, 4, 4, 0, 8, kGreenBlock.data());

    auto image = TImage::Create(4, 4, 1, 0);
    NextImageTexture() = {kFormat, name};
    image->SetPixmap(0, CreatePixmap(4, 4, PixelFormat::kRgb888));
    NextImageTexture() = {};
    EXPECT_EQ(image->pixmap(0)->dds_fmt, kFormat);
    EXPECT_EQ(image->pixmap(0)->tex_name, name);

    DrawImage(*image, 5, 5);
    EXPECT_EQ(test::ReadFrame().Count(IsColor(0, 255, 0)), 16);
    image.reset();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(ImageTest, OutlivesItsGraphics) {
    const auto image = MakeImage(0);
    DrawImage(*image, 0, 0, 1);
    Flip();
    OpenGraphics({.width = kSize, .height = kSize});
    DrawImage(*image, 9, 9, 1);
    EXPECT_THAT(ReadPixel(9, 9), IsColor(255, 0, 0));
}

}  // namespace
}  // namespace lumora::platform

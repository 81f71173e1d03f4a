#include "platform/pixmap/pixmap_loader.h"

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/io/memory_stream.h"
#include "tests/support/captured_output.h"
#include "tests/support/temp_folder.h"

namespace lumora::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum PixelFormat;

constexpr int kPngSide = 9;
constexpr int kJpegSide = 16;

/// A black picture but for its last row, which starts with `last_row`. A palette has two entries.
struct PngRecipe {
    int color_type;
    int bit_depth;
    Bytes last_row;
    bool interlaced = false;
    bool translucent_palette = false;
};

Bytes EncodePng(const PngRecipe& recipe) {
    TMemoryStream file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto write = [](png_structp writer, png_bytep bytes, std::size_t count) {
        static_cast<TMemoryStream*>(png_get_io_ptr(writer))->Write(bytes, count);
    };
    png_set_write_fn(png, &file, write, [](png_structp) {});
    png_set_IHDR(png, info, kPngSide, kPngSide, recipe.bit_depth, recipe.color_type,
                 recipe.interlaced, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color palette[] = {{0, 0, 0}, {0x11, 0x22, 0x33}};
    const png_byte opacity[] = {0xFF, 0x44};
    if (recipe.color_type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
    if (recipe.translucent_palette) png_set_tRNS(png, info, opacity, 2, nullptr);

    Bytes black(png_get_rowbytes(png, info));
    Bytes last = recipe.last_row;
    last.resize(black.size());
    std::vector<png_bytep> rows(kPngSide, black.data());
    rows.back() = last.data();
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return {file.bytes().begin(), file.bytes().end()};
}

/// Black above, `pixel` (grey or RGB) below.
Bytes EncodeJpeg(const Bytes& pixel, bool progressive) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = jpeg.image_height = kJpegSide;
    jpeg.input_components = static_cast<int>(pixel.size());
    jpeg.in_color_space = pixel.size() == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    if (progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < kJpegSide; ++y) {
        Bytes row;
        for (int x = 0; x < kJpegSide; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
        if (y < kJpegSide / 2) std::fill(row.begin(), row.end(), 0);
        JSAMPROW samples = row.data();
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

std::shared_ptr<TPixmap> Load(const Bytes& file) {
    TMemoryStream stream(file);
    return LoadPixmap(stream);
}

TEST(PixmapLoaderTest, ReadsEveryKindOfPng) {
    const struct {
        PngRecipe recipe;
        PixelFormat format;
        std::uint32_t argb;
    } cases[] = {
        {{PNG_COLOR_TYPE_GRAY, 1, {0x80}}, kI8, 0xFFFFFFFF},
        {{PNG_COLOR_TYPE_GRAY, 16, {0x40, 0x40}}, kI8, 0xFF404040},
        {{PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x40, 0x80}}, kRgba8888, 0x80404040},
        {{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, true}, kRgb888, 0xFF010203},
        {{PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4}}, kRgba8888, 0x04010203},
        {{PNG_COLOR_TYPE_PALETTE, 4, {0x10}}, kRgb888, 0xFF112233},
        {{PNG_COLOR_TYPE_PALETTE, 8, {1}, false, true}, kRgba8888, 0x44112233},
    };
    const test::TempFolder folder;
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const auto pixmap = LoadPixmap(folder.Write("image", EncodePng(expected.recipe)));
        ASSERT_TRUE(pixmap);
        EXPECT_EQ(pixmap->format(), expected.format);
        EXPECT_EQ(pixmap->ReadPixel(0, kPngSide - 1), expected.argb);
    }
    EXPECT_EQ(LoadPixmap(folder.PathOf("missing")), nullptr);
}

TEST(PixmapLoaderTest, ReadsGreyColourAndProgressiveJpeg) {
    for (const Bytes& pixel : {Bytes{90}, Bytes{200, 100, 30}}) {
        for (const bool progressive : {false, true}) {
            const auto pixmap = Load(EncodeJpeg(pixel, progressive));
            ASSERT_TRUE(pixmap);
            ASSERT_EQ(pixmap->format(), pixel.size() == 1 ? kI8 : kRgb888);
            for (std::size_t channel = 0; channel < pixel.size(); ++channel) {
                EXPECT_NEAR(pixmap->PixelPtr(5, 1)[channel], 0, 3);
                EXPECT_NEAR(pixmap->PixelPtr(5, kJpegSide - 1)[channel], pixel[channel], 3);
            }
        }
    }
}

TEST(PixmapLoaderTest, SurvivesDamageInSilence) {
    const std::string complaints = test::CaptureStderr([] {
        for (const Bytes& file : {EncodePng({PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}}),
                                  EncodeJpeg({1, 99, 3}, false), EncodeJpeg({1, 99, 3}, true)}) {
            for (std::size_t at = 0; at < file.size(); ++at) {
                EXPECT_EQ(Load(Bytes(file.data(), file.data() + at)), nullptr) << "cut at " << at;
                Bytes damaged = file;
                damaged[at] ^= 0x7F;
                if (const auto pixmap = Load(damaged)) {
                    EXPECT_LT(pixmap->height(), 1000) << "damaged at " << at;
                }
            }
        }
    });
    EXPECT_EQ(complaints, "");
}

class ScriptedLoader : public TPixmapLoader {
public:
    using Script = std::function<std::shared_ptr<TPixmap>(TStream&)>;
    explicit ScriptedLoader(Script script) : script_(std::move(script)) {}
    std::shared_ptr<TPixmap> LoadPixmap(TStream& stream) override { return script_(stream); }

private:
    Script script_;
};

TEST(PixmapLoaderTest, TriesTheNewestLoaderFirstAndRewindsAfterAStreamError) {
    std::string calls;
    TMemoryStream stream({1, 7});
    stream.Seek(1);
    {
        const ScriptedLoader older([&](TStream& source) {
            calls += "older ";
            return CreatePixmap(source.ReadByte(), 1, kI8);
        });
        const ScriptedLoader newer([&](TStream& source) {
            calls += "newer ";
            return CreatePixmap(source.ReadInt(), 1, kI8);
        });
        EXPECT_EQ(LoadPixmap(stream)->width(), 7);

        const ScriptedLoader broken([](TStream&) -> std::nullptr_t { throw std::logic_error(""); });
        EXPECT_THROW(LoadPixmap(stream), std::logic_error);
    }
    EXPECT_EQ(Load({7}), nullptr);
    EXPECT_EQ(calls, "newer older ");
}

}  // namespace
}  // namespace lumora::platform

#include "platform/pixmap/pixmap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/pixmap/resize.h"

namespace lumora::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using enum PixelFormat;

std::shared_ptr<TPixmap> Grey(int width, const Bytes& values) {
    auto pixmap = CreatePixmap(width, static_cast<int>(values.size()) / width, kI8, 1);
    std::copy(values.begin(), values.end(), pixmap->pixels().begin());
    return pixmap;
}

Bytes BytesOf(const TPixmap& pixmap) { return {pixmap.pixels().begin(), pixmap.pixels().end()}; }

TEST(PixmapTest, ConvertsToAndFromEveryFormat) {
    const struct {
        PixelFormat format;
        int pitch;
        Bytes bytes;
        std::uint32_t argb;
    } cases[] = {
        {kI8, 4, {0x30}, 0xFF303030},
        {kA8, 4, {0x80}, 0x80FFFFFF},
        {kBgr888, 12, {0x60, 0x20, 0x10}, 0xFF102060},
        {kRgb888, 12, {0x10, 0x20, 0x60}, 0xFF102060},
        {kBgra8888, 12, {0x60, 0x20, 0x10, 0x80}, 0x80102060},
        {kRgba8888, 12, {0x10, 0x20, 0x60, 0x80}, 0x80102060},
    };
    const auto source = CreatePixmap(3, 2, kRgba8888);
    source->WritePixel(2, 1, 0x80102060);
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.format));
        const auto converted = source->Convert(expected.format);
        const std::uint8_t* pixel = converted->PixelPtr(2, 1);
        EXPECT_EQ(converted->pitch(), expected.pitch);
        EXPECT_EQ(Bytes(pixel, pixel + BytesPerPixel(expected.format)), expected.bytes);
        EXPECT_EQ(converted->Convert(kBgra8888)->ReadPixel(2, 1), expected.argb);
    }
}

TEST(PixmapTest, RefusesImpossibleSizesAndPlaces) {
    EXPECT_EQ(CreatePixmap(0, 1, kI8), nullptr);
    EXPECT_EQ(CreatePixmap(1, -1, kI8), nullptr);
    EXPECT_EQ(CreatePixmap(1, 1, kI8, 0), nullptr);
    EXPECT_EQ(CreatePixmap(1, 1, PixelFormat{}), nullptr);
    EXPECT_EQ(CreatePixmap(INT_MAX, INT_MAX, kRgba8888), nullptr);

    const auto pixmap = Grey(1, {1, 2});
    pixmap->WritePixel(1, 0, 0xFFFFFFFF);
    EXPECT_EQ(pixmap->ReadPixel(0, -1), 0u);
    EXPECT_EQ(BytesOf(*pixmap), (Bytes{1, 2}));
}

TEST(PixmapTest, ClipsWhatIsPasted) {
    const auto target = CreatePixmap(3, 2, kI8, 1);
    const auto source = Grey(2, {1, 2, 3, 4});
    target->Paste(*source, -1, -1);
    target->Paste(*source, 2, 1);
    target->Paste(*source, INT_MIN, INT_MAX);
    EXPECT_EQ(BytesOf(*target), (Bytes{4, 0, 0, 0, 0, 1}));
}

TEST(PixmapTest, ResizesLinearlyAboutPixelCentres) {
    EXPECT_EQ(BytesOf(*ResizePixmap(*Grey(2, {0, 200}), 4, 1)), (Bytes{0, 50, 150, 200}));
    EXPECT_EQ(*ResizePixmap(*Grey(2, {0, 40, 80, 200}), 1, 1)->PixelPtr(0, 0), 80);

    const auto column = CreatePixmap(1, 2, kRgba8888);
    column->WritePixel(0, 1, 0x80402010);
    EXPECT_EQ(ResizePixmap(*column, 2, 3)->ReadPixel(1, 1), 0x40201008u);
    EXPECT_EQ(ResizePixmap(*column, 0, 3), nullptr);
}

}  // namespace
}  // namespace lumora::platform

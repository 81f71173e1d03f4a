#include "engine/geometry/dds/dds.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/geometry/dds/dds_interface.h"
#include "tests/support/dds_files.h"
#include "tests/support/temp_folder.h"

namespace lumora::engine {
namespace {

using test::Color;
using test::DdsKind;
using test::DdsShape;
using test::MakeDdsFile;
using testing::Each;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

TEST(Dds, DescribesEveryLevelOfAFile) {
    Bytes bytes = MakeDdsFile({DdsKind::kDxt1, 256, 64, 9}, Color{255, 0, 0});
    bytes[0] = 'd';
    const test::TempFolder folder;
    const DDS image = *DDS::Load(folder.Write("image.dds", bytes));  // Outlives the first record.

    EXPECT_EQ(image.pitch, 512);
    EXPECT_EQ(image.size, 8192);
    EXPECT_EQ(image.components, 3);
    ASSERT_EQ(image.mipmapcount, 8);
    const DDS& last = image.mipmaps.back();
    EXPECT_EQ(last.width * last.height, 1);
    EXPECT_THAT(last.bytes(), ElementsAre(0, 0xF8, 0, 0xF8, 0, 0, 0, 0));
    EXPECT_EQ(last.dxt + last.size, image.buffer + bytes.size());
    EXPECT_FALSE(DDS::Load(folder.PathOf("missing.dds")));
}

TEST(Dds, AFileCutShortAtAnyLengthGivesNull) {
    const DdsShape shapes[] = {{DdsKind::kDxt1, 10, 6, 4},
                               {DdsKind::kDxt3, 8, 8, 1},
                               {DdsKind::kDxt5, 8, 8, 4, true},
                               {DdsKind::kBgr, 5, 3, 3},
                               {DdsKind::kBgrx, 2, 2, 2, true}};
    for (const DdsShape& shape : shapes) {
        Bytes whole = MakeDdsFile(shape, Color{});
        EXPECT_TRUE(DDS::Load(whole, true));
        for (auto end = whole.begin(); end != whole.end(); ++end) {
            Bytes cut(whole.begin(), end);
            ASSERT_FALSE(DDS::Load(cut, true)) << cut.size() << " of " << whole.size();
        }
    }
}

TEST(Dds, RefusesUnsoundHeaders) {
    const struct {
        const char* fault;
        DdsKind kind;
        std::vector<int> offsets;
        std::uint32_t value;
    } cases[] = {
        {"magic", DdsKind::kDxt1, {0}, 0x474E5089},
        {"no height", DdsKind::kDxt1, {12}, 0},
        {"negative width", DdsKind::kBgra, {16}, 0xFFFFFFFF},
        {"size wraps at 32 bits", DdsKind::kBgra, {12, 16}, 0x10000},
        {"size wraps at 64 bits", DdsKind::kBgra, {12, 16, 24}, 0x40000000},
        {"endless levels", DdsKind::kDxt1, {28}, 0xFFFFFFFF},
        {"unknown code", DdsKind::kDxt5, {84}, 0x32545844},
        {"24 bits of alpha", DdsKind::kRgb, {80}, 0x1},
        {"16 bits", DdsKind::kRgb, {88}, 16},
        {"volume", DdsKind::kDxt1, {112}, 0x200000},
    };
    for (const auto& c : cases) {
        Bytes bytes = MakeDdsFile({c.kind}, Color{});
        for (const int offset : c.offsets) {
            for (int i = 0; i < 4; ++i) bytes[offset + i] = (c.value >> (8 * i)) & 0xFF;
        }
        EXPECT_FALSE(DDS::Load(bytes)) << c.fault;
    }
    Bytes oblong_cube = MakeDdsFile({DdsKind::kRgb, 4, 2, 1, true}, Color{});
    EXPECT_FALSE(DDS::Load(oblong_cube));
}

TEST(Dds, FlipsEveryBitOfABlocksRows) {
    Bytes block = {1, 2, 0x23, 0x61, 0x45, 0x89, 0xC7, 0xAB, 3, 4, 5, 6, 0x00, 0x55, 0xAA, 0xFF};
    FlipImage(block, 4, 4, {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT});
    EXPECT_THAT(block, ElementsAre(1, 2, 0xBC, 0x9A, 0x78, 0x56, 0x34, 0x12, 3, 4, 5, 6, 0xFF, 0xAA,
                                   0x55, 0x00));
}

TEST(Dds, CopiesOnlyRectanglesInsideTheSource) {
    Bytes source(32);
    std::iota(source.begin(), source.end(), 0);
    Bytes out(8);
    const PixelRect outside[] = {{-1, 0, 2, 2}, {3, 0, 2, 2}, {0, 3, 2, 2}, {INT32_MAX, 0, 2, 2}};
    for (const auto& [x, y, width, height] : outside) {
        DDSCopyRect(source.data(), 4, 4, x, y, out.data(), width, height, 2, 0, GL_RGB);
    }
    EXPECT_FALSE(CopyRect({source, 4, 4, {GL_RGB, 2}}, {0, 0, 3, 2}, out, false));
    EXPECT_THAT(out, Each(0));

    DDSCopyRect(source.data(), 4, 4, 1, 1, out.data(), 2, 2, 2, 1, GL_RGB);
    EXPECT_THAT(out, ElementsAre(18, 19, 20, 21, 10, 11, 12, 13));
    DDSCopyRect(source.data(), 6, 8, 0, 4, out.data(), 4, 4, 0, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT);
    EXPECT_THAT(out, ElementsAre(16, 17, 18, 19, 20, 21, 22, 23));
}

TEST(Dds, TheFlatInterfaceReachesFieldsByCode) {
    Bytes bytes = MakeDdsFile({DdsKind::kBgr, 8, 8, 3, true}, Color{});
    const int length = static_cast<int>(bytes.size());
    EXPECT_FALSE(DDSLoad("", 0, bytes.data(), length - 1));
    const auto cube = DDSLoad("", 0, bytes.data(), length);
    DDS* face = DDSSubRecord(cube.get(), 2, 5);
    ASSERT_TRUE(face);

    std::vector<int> values;
    for (int code = 3; code <= 8; ++code) values.push_back(*DDSIntField(face, code));
    for (int code = 10; code <= 12; ++code) values.push_back(*DDSGLField(face, code));
    EXPECT_THAT(values, ElementsAre(8, 8, 1, 2, 24, 192, GL_BGR, 3, GL_TEXTURE_CUBE_MAP));
    EXPECT_EQ(DDSPointerField(cube.get(), 1), bytes.data());
    EXPECT_EQ(DDSPointerField(face, 9), face->dxt);
    EXPECT_FALSE(DDSIntField(face, 2));
    EXPECT_FALSE(DDSSubRecord(cube.get(), 2, 6));
    EXPECT_EQ(DDSMipmapCount(300, 20), 9);
}

}  // namespace
}  // namespace lumora::engine

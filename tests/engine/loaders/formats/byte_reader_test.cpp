#include "engine/loaders/formats/byte_reader.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace lumora::formats {
namespace {

TEST(ByteReader, ReadsLittleEndianValuesAndTexts) {
    const std::uint8_t bytes[] = {0xFE, 0xFF, 4, 3, 2,    1,    0,   0, 0xC0, 0x3F, 0,  0,
                                  0,    0,    0, 0, 0x04, 0xC0, 'a', 0, 'b',  0,    'c'};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadU32(), 0x01020304u);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    EXPECT_EQ(reader.ReadCString(), "a");
    EXPECT_EQ(reader.ReadFixedString(3), "b");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, RefusesWhatLiesOutsideItsBlock) {
    const std::uint8_t bytes[] = {1, 2, 3, 4, 0, 0, 0, 0};
    ByteReader block = ByteReader(bytes).ReadBlock(4);
    block.Skip(1);
    EXPECT_THROW(block.ReadU32(), FormatError);
    EXPECT_THROW(block.ReadCString(), FormatError);
    EXPECT_THROW(block.Skip(SIZE_MAX), FormatError);
    EXPECT_THROW(block.Seek(5), FormatError);
    EXPECT_THROW(block.CheckCount(-1, 1), FormatError);
    EXPECT_THROW(block.CheckCount(std::int64_t{1} << 62, 4), FormatError);
    EXPECT_EQ(block.CheckCount(1, 3), 1u);
    EXPECT_EQ(block.position(), 1u);
}

}  // namespace
}  // namespace lumora::formats

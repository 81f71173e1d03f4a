#include "engine/loaders/formats/dds_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "platform/io/letter_case.h"

namespace lumora::formats {
namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kHeightOffset = 12;
constexpr std::size_t kDepthOffset = 24;
constexpr std::size_t kPixelFlagsOffset = 80;
constexpr std::size_t kCaps2Offset = 112;
constexpr std::size_t kDataOffset = 128;

constexpr std::uint32_t kAlphaPixelsFlag = 0x1;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr std::uint32_t kRgbFlag = 0x40;
constexpr std::uint32_t kCubeMapCap = 0x200;
constexpr std::uint32_t kVolumeCap = 0x200000;

constexpr int kCubeFaces = 6;

struct Header {
    DdsLevel base;
    std::uint32_t level_count = 0;
    bool cube_map = false;
};

void ReadMagic(ByteReader& reader) {
    Require(platform::SameIgnoringCase(reader.ReadFixedString(kTagSize), "DDS "), "not a DDS file");
}

Header ReadHeader(ByteReader& reader) {
    Header header;
    reader.Seek(kHeightOffset);
    header.base.height = reader.ReadI32();
    header.base.width = reader.ReadI32();
    Require(header.base.width > 0 && header.base.height > 0, "the image is empty");

    reader.Seek(kDepthOffset);
    header.base.depth = std::max(reader.ReadI32(), 1);
    header.level_count = std::max<std::uint32_t>(reader.ReadU32(), 1);

    reader.Seek(kCaps2Offset);
    const std::uint32_t caps = reader.ReadU32();
    Require((caps & kVolumeCap) == 0, "volume textures are not supported");
    header.cube_map = (caps & kCubeMapCap) != 0;
    Require(!header.cube_map || header.base.width == header.base.height, "a face is not square");
    return header;
}

DdsEncoding BlockEncoding(const std::string& code) {
    if (code == "DXT1") return DdsEncoding::kDxt1;
    if (code == "DXT3") return DdsEncoding::kDxt3;
    Require(code == "DXT5", "unknown compression");
    return DdsEncoding::kDxt5;
}

void ReadPixelFormat(ByteReader& reader, DdsFile& file) {
    using ColorMasks = std::array<std::uint32_t, 3>;
    constexpr ColorMasks kBlueFirst = {0xFF0000, 0xFF00, 0xFF};
    constexpr std::uint32_t kThreeBytes = 24;
    constexpr std::uint32_t kFourBytes = 32;

    reader.Seek(kPixelFlagsOffset);
    const std::uint32_t flags = reader.ReadU32();
    const std::string code = reader.ReadFixedString(kTagSize);
    const std::uint32_t bits = reader.ReadU32();
    const ColorMasks masks = {reader.ReadU32(), reader.ReadU32(), reader.ReadU32()};
    const std::uint32_t alpha_mask = reader.ReadU32();

    if (flags & kFourCcFlag) {
        file.encoding = BlockEncoding(code);
    } else if (bits == kFourBytes && (flags & (kRgbFlag | kAlphaPixelsFlag))) {
        file.encoding = masks == kBlueFirst ? DdsEncoding::kBgra : DdsEncoding::kRgba;
        file.padded = alpha_mask == 0;
    } else {
        Require(bits == kThreeBytes && (flags & kRgbFlag), "unknown pixel format");
        file.encoding = masks == kBlueFirst ? DdsEncoding::kBgr : DdsEncoding::kRgb;
    }
}

int CheckedProduct(std::size_t a, std::size_t b) {
    constexpr std::size_t kLargest = std::numeric_limits<int>::max();
    Require(a <= kLargest / b, "the image is too large");
    return static_cast<int>(a * b);
}

std::vector<DdsLevel> ReadFace(ByteReader& reader, const Header& header, BlockLayout layout) {
    std::vector<DdsLevel> levels;
    DdsLevel level = header.base;
    while (levels.size() < header.level_count) {
        level.pitch = CheckedProduct(layout.Blocks(level.width), layout.bytes);
        const int slice_size = CheckedProduct(level.pitch, layout.Blocks(level.height));
        level.size = CheckedProduct(slice_size, level.depth);
        level.offset = reader.position();
        reader.Skip(level.size);
        levels.push_back(level);
        for (int* side : {&level.width, &level.height, &level.depth})
            *side = std::max(*side / 2, 1);
    }
    return levels;
}

DdsFile ReadDds(ByteReader reader) {
    DdsFile file;
    ReadMagic(reader);
    const Header header = ReadHeader(reader);
    ReadPixelFormat(reader, file);
    reader.Seek(kDataOffset);
    file.faces.resize(header.cube_map ? kCubeFaces : 1);
    for (auto& face : file.faces) face = ReadFace(reader, header, BlockLayoutOf(file.encoding));
    return file;
}

}  // namespace

BlockLayout BlockLayoutOf(DdsEncoding encoding) {
    switch (encoding) {
        case DdsEncoding::kDxt1: return {.edge = 4, .bytes = 8};
        case DdsEncoding::kDxt3:
        case DdsEncoding::kDxt5: return {.edge = 4, .bytes = 16};
        case DdsEncoding::kRgb:
        case DdsEncoding::kBgr: return {.edge = 1, .bytes = 3};
        case DdsEncoding::kRgba:
        case DdsEncoding::kBgra: break;
    }
    return {.edge = 1, .bytes = 4};
}

std::optional<DdsFile> ParseDds(ByteSpan bytes) {
    return TryParse([bytes] { return ReadDds(ByteReader(bytes)); });
}

}  // namespace lumora::formats

#include "platform/sound/decode/tags.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform::sound {
namespace {

constexpr int kBitsPerByte = 8;
constexpr size_t kMaxCommentBytes = 16 << 20;  // Comments may hold a picture.

uint32_t BigEndian(std::string_view bytes, int bits_per_byte = kBitsPerByte) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << bits_per_byte | byte;
    return value;
}

Tags ReadId3v1(ByteSource& bytes) {
    constexpr int64_t kBlockBytes = 128;
    const int64_t size = bytes.Size().value_or(0);
    if (bytes.IsArriving() || size < kBlockBytes) return {};
    const std::string block = bytes.Peek(size - kBlockBytes, kBlockBytes);
    if (block.size() != kBlockBytes || !block.starts_with("TAG")) return {};
    return {{kTagId3, block}};
}

std::optional<uint32_t> TakeCount(std::string_view& rest) {
    if (rest.size() < sizeof(uint32_t)) return std::nullopt;
    const std::string reversed(rest.rend() - sizeof(uint32_t), rest.rend());
    rest.remove_prefix(sizeof(uint32_t));
    return BigEndian(reversed);
}

std::optional<std::string_view> TakeText(std::string_view& rest) {
    const auto length = TakeCount(rest);
    if (!length || *length > rest.size()) return std::nullopt;
    const std::string_view text = rest.substr(0, *length);
    rest.remove_prefix(*length);
    return text.substr(0, text.find('\0'));
}

/// The layout that FLAC, Vorbis and Opus share: the vendor, a count, and the comments.
Tags ParseComments(std::string_view block) {
    const auto vendor = TakeText(block);
    if (!vendor) return {};
    Tags tags{{kTagVendor, std::string(*vendor)}};
    for (uint32_t count = TakeCount(block).value_or(0); count > 0; --count) {
        const auto comment = TakeText(block);
        if (!comment) break;
        if (!comment->empty()) tags[kTagComments].append(*comment).push_back('\0');
    }
    return tags;
}

Tags ReadFlacComments(ByteSource& bytes, int64_t start) {
    constexpr int kHeaderBytes = 4;  // Of the signature, and of each block.
    constexpr int kLastBlockBit = 0x80;
    constexpr int kCommentBlock = 4;
    for (int64_t offset = start + kHeaderBytes;;) {
        const std::string header = bytes.Peek(offset, kHeaderBytes);
        if (header.size() < kHeaderBytes) return {};
        const auto kind = static_cast<unsigned char>(header[0]);
        const uint32_t size = BigEndian(header.substr(1));
        offset += kHeaderBytes;
        if ((kind & ~kLastBlockBit) == kCommentBlock)
            return ParseComments(bytes.Peek(offset, size));
        if (kind & kLastBlockBit) return {};
        offset += size;
    }
}

/// A page lists the sizes of its segments; a packet ends with the first that is not full.
std::string SecondOggPacket(ByteSource& bytes, int64_t offset) {
    constexpr int kPageHeaderBytes = 27;
    constexpr int kFullSegment = 255;
    std::string packet;
    bool in_second = false;
    while (packet.size() < kMaxCommentBytes) {
        const std::string header = bytes.Peek(offset, kPageHeaderBytes);
        if (header.size() < kPageHeaderBytes || !header.starts_with("OggS")) break;
        const auto segments = static_cast<unsigned char>(header.back());
        const std::string sizes = bytes.Peek(offset + kPageHeaderBytes, segments);
        offset += kPageHeaderBytes + segments;
        for (const unsigned char size : sizes) {
            if (in_second) packet += bytes.Peek(offset, size);
            offset += size;
            if (size == kFullSegment) continue;
            if (in_second) return packet;
            in_second = true;
        }
    }
    return packet;
}

Tags ReadOggComments(ByteSource& bytes, int64_t start) {
    const std::string packet = SecondOggPacket(bytes, start);
    for (const std::string_view mark : {"\3vorbis", "OpusTags"}) {
        if (packet.starts_with(mark)) return ParseComments(packet.substr(mark.size()));
    }
    return {};
}

}  // namespace

int64_t SkipId3v2(ByteSource& bytes) {
    constexpr int kHeaderBytes = 10;
    constexpr int kSizeOffset = 6;
    constexpr int kSizeBitsPerByte = 7;
    for (int64_t offset = 0;;) {
        const std::string header = bytes.Peek(offset, kHeaderBytes);
        if (header.size() < kHeaderBytes || !header.starts_with("ID3")) return offset;
        offset += kHeaderBytes + BigEndian(header.substr(kSizeOffset), kSizeBitsPerByte);
    }
}

Tags ReadTags(ByteSource& bytes, int64_t start, ChannelType type) {
    switch (type) {
        case kTypeMp3: return ReadId3v1(bytes);
        case kTypeFlac: return ReadFlacComments(bytes, start);
        case kTypeOgg: return ReadOggComments(bytes, start);
        default: return {};
    }
}

}  // namespace lumora::platform::sound

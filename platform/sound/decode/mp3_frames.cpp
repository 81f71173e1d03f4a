#include "platform/sound/decode/mp3_frames.h"

#include <array>
#include <cstdint>

namespace lumora::platform::sound {
namespace {

constexpr size_t kHeaderBytes = 4;
constexpr int kConvincingFrames = 4;
constexpr int kConvincingFramesAtStart = 2;  // In a file too short for more.

constexpr uint32_t kSyncBits = 0xFFE00000;
constexpr uint32_t kFormatBits = 0xFFFE0C00;  // Sync, version, layer and rate.

enum Version { kMpeg25, kReservedVersion, kMpeg2, kMpeg1 };
enum Layer { kReservedLayer, kLayer3, kLayer2, kLayer1 };

// By the header's index; 0 where it has no fixed meaning.
using Kilobits = std::array<int, 16>;
constexpr Kilobits kMpeg1Layer2{0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
constexpr Kilobits kMpeg1Layer3{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr Kilobits kLowRates{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 4> kMpeg1Rates{44100, 48000, 32000};

constexpr int kBytesPerKilobit = 125;
constexpr int kLongFrameSamples = 1152;

uint32_t HeaderAt(std::string_view bytes, size_t offset) {
    uint32_t header = 0;
    for (const unsigned char byte : bytes.substr(offset, kHeaderBytes)) header = header << 8 | byte;
    return header;
}

/// 0 if this is no header.
size_t FrameBytes(uint32_t header) {
    const auto version = static_cast<Version>(header >> 19 & 3);
    const auto layer = static_cast<Layer>(header >> 17 & 3);
    const uint32_t bit_rate_index = header >> 12 & 15;
    const uint32_t rate_index = header >> 10 & 3;
    const uint32_t padding = header >> 9 & 1;
    if ((header & kSyncBits) != kSyncBits || version == kReservedVersion) return 0;
    if (layer != kLayer2 && layer != kLayer3) return 0;

    const bool mpeg1 = version == kMpeg1;
    const Kilobits& table = !mpeg1 ? kLowRates : layer == kLayer2 ? kMpeg1Layer2 : kMpeg1Layer3;
    const int kilobits = table[bit_rate_index];
    const int rate = kMpeg1Rates[rate_index] / (mpeg1 ? 1 : version == kMpeg2 ? 2 : 4);
    if (kilobits == 0 || rate == 0) return 0;
    const int samples = mpeg1 || layer == kLayer2 ? kLongFrameSamples : kLongFrameSamples / 2;
    return samples * kilobits * kBytesPerKilobit / rate + padding;
}

bool FramesStartAt(std::string_view head, size_t start) {
    const uint32_t format = HeaderAt(head, start) & kFormatBits;
    size_t offset = start;
    for (int frames = 0; frames < kConvincingFrames; ++frames) {
        if (offset + kHeaderBytes > head.size()) {
            return start == 0 && frames >= kConvincingFramesAtStart;
        }
        const uint32_t header = HeaderAt(head, offset);
        const size_t size = FrameBytes(header);
        if (size == 0 || (header & kFormatBits) != format) return false;
        offset += size;
    }
    return true;
}

}  // namespace

std::optional<size_t> FindMp3Frames(std::string_view head) {
    for (size_t start = 0; start + kHeaderBytes <= head.size(); ++start) {
        if (FramesStartAt(head, start)) return start;
    }
    return std::nullopt;
}

}  // namespace lumora::platform::sound

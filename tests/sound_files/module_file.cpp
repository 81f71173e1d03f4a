// Writes the classic four-track module format. Each tone is an instrument of its own: a looped
// sample that holds a whole number of cycles.
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "tests/sound_files/sound_files.h"

namespace lumora::test {
namespace {

constexpr int kInstruments = 31;
constexpr int kOrderSlots = 128;
constexpr int kTitleBytes = 20;
constexpr int kNameBytes = 22;
constexpr int kFullVolume = 64;
constexpr int kSampleBytes = 16384;
constexpr int kPeriod = 214;
constexpr double kSampleRate = 3546895.0 / kPeriod;
constexpr int kTicksPerRow = 5;  // Of 20 ms.

enum Command { kNone = 0, kPan = 0x8, kJump = 0xB, kSpeed = 0xF };
enum Track { kLeftTrack, kRightTrack, kSpeedTrack, kJumpTrack, kTracks };

struct Cell {
    int instrument = 0;  // From 1.
    Command command = kNone;
    int argument = 0;
};
using Row = std::array<Cell, kTracks>;

std::string Word(int value) { return {static_cast<char>(value >> 8), static_cast<char>(value)}; }

std::string Padded(std::string text, size_t size) {
    text.resize(size);
    return text;
}

std::string InstrumentHeader(bool used) {
    const std::string words = Word(used ? kSampleBytes / 2 : 0);
    return Padded(used ? "sine" : "", kNameBytes) + words + Word(kFullVolume) + Word(0) + words;
}

std::string SampleOf(const Tone& tone) {
    const double cycles = std::round(tone.hertz * kSampleBytes / kSampleRate);
    std::string sample;
    for (int i = 0; i < kSampleBytes; ++i) {
        const double value = std::sin(2 * std::numbers::pi * cycles * i / kSampleBytes);
        sample += static_cast<char>(std::lround(INT8_MAX * tone.amplitude * value));
    }
    return sample;
}

std::string Encode(const Cell& cell) {
    const int period = cell.instrument != 0 ? kPeriod : 0;
    return Word((cell.instrument & 0xF0) << 8 | period) +
           Word((cell.instrument & 0x0F) << 12 | cell.command << 8 | cell.argument);
}

}  // namespace

std::string MakeModule(const Sound& sound, int loop_order) {
    std::vector<Row> rows;
    std::string samples;
    int instruments = 0;
    for (const Passage& passage : sound.passages) {
        const size_t first = rows.size();
        rows.resize(first + std::lround(passage.seconds / kModuleRowSeconds));
        rows[first][kLeftTrack] = {++instruments, kPan, 0};
        rows[first][kRightTrack] = {++instruments, kPan, UINT8_MAX};
        samples += SampleOf(passage.left) + SampleOf(passage.right);
    }
    rows.front()[kSpeedTrack] = {0, kSpeed, kTicksPerRow};
    rows.back()[kJumpTrack] = {0, kJump, loop_order};
    const int orders = (static_cast<int>(rows.size()) - 1) / kModuleRowsPerOrder + 1;
    rows.resize(static_cast<std::size_t>(orders) * kModuleRowsPerOrder);

    std::string file = Padded(sound.title, kTitleBytes);
    for (int i = 0; i < kInstruments; ++i) file += InstrumentHeader(i < instruments);
    file += {static_cast<char>(orders), 0};
    for (int i = 0; i < kOrderSlots; ++i) file += static_cast<char>(i < orders ? i : 0);
    file += "M.K.";
    for (const Row& row : rows) {
        for (const Cell& cell : row) file += Encode(cell);
    }
    return file + samples;
}

}  // namespace lumora::test

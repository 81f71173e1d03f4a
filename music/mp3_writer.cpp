#include "music/mp3_writer.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace kelvane::music {
namespace {

constexpr int kStereo = 2;
/// From 0 (320 kbit/s) to 1 (32 kbit/s); this gives 192 kbit/s.
constexpr double kCompression = 0.45;

std::vector<float> Interleaved(const Sound& sound) {
    std::vector<float> samples;
    samples.reserve(sound.size() * kStereo);
    for (const Frame& frame : sound) {
        samples.push_back(frame.left);
        samples.push_back(frame.right);
    }
    return samples;
}

template <typename Value>
void SetOption(SNDFILE* file, int option, Value value) {
    sf_command(file, option, &value, sizeof value);
}

}  // namespace

void WriteMp3(const std::string& path, const Sound& sound) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = kStereo;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    const auto failure = [&] { return std::runtime_error(path + ": " + sf_strerror(file.get())); };
    if (!file) throw failure();

    SetOption<int>(file.get(), SFC_SET_BITRATE_MODE, SF_BITRATE_MODE_CONSTANT);
    SetOption(file.get(), SFC_SET_COMPRESSION_LEVEL, kCompression);
    const auto frames = static_cast<sf_count_t>(sound.size());
    if (sf_writef_float(file.get(), Interleaved(sound).data(), frames) != frames) throw failure();
}

}  // namespace kelvane::music

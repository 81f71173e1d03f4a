#include "tests/sound_files/sound_files.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace lumora::test {
namespace {

const std::map<std::string, int> kFormats{{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                          {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                                          {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
                                          {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}};

void Encode(int descriptor, int format, const Sound& sound) {
    SF_INFO info{};
    info.samplerate = sound.rate;
    info.channels = sound.channels;
    info.format = format;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_fd(descriptor, SFM_WRITE, &info, SF_FALSE), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    if (!sound.title.empty()) sf_set_string(file.get(), SF_STR_TITLE, sound.title.c_str());

    // In pieces, since the Vorbis encoder puts each on the stack.
    const std::vector<float> samples = Render(sound);
    const sf_count_t piece = sf_count_t{1024} * sound.channels;
    for (sf_count_t done = 0; done < std::ssize(samples); done += piece) {
        sf_write_float(file.get(), &samples[done], std::min(piece, std::ssize(samples) - done));
    }
}

}  // namespace

std::vector<float> Render(const Sound& sound) {
    std::vector<float> samples;
    for (const Passage& passage : sound.passages) {
        for (long frame = 0; frame < std::lround(passage.seconds * sound.rate); ++frame) {
            for (int side = 0; side < sound.channels; ++side) {
                const Tone& tone = side == 0 ? passage.left : passage.right;
                const double turns = tone.hertz * static_cast<double>(frame) / sound.rate;
                samples.push_back(
                    static_cast<float>(tone.amplitude * std::sin(2 * std::numbers::pi * turns)));
            }
        }
    }
    return samples;
}

std::string MakeSoundFile(const std::string& extension, const Sound& sound) {
    if (extension == "mod") return MakeModule(sound);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    Encode(fileno(file.get()), kFormats.at(extension), sound);
    std::fseek(file.get(), 0, SEEK_END);
    std::string bytes(std::ftell(file.get()), '\0');
    std::rewind(file.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

}  // namespace lumora::test

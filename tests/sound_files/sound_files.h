// Makes sound files of known tones.
#pragma once

#include <string>
#include <vector>

namespace lumora::test {

struct Tone {
    double hertz = 0;
    double amplitude = 0;  ///< 1 is full scale.
};

/// A stretch of time with one sine on each side. A mono sound has only the left one.
struct Passage {
    double seconds = 0;
    Tone left = {};
    Tone right = {};
};

struct Sound {
    std::vector<Passage> passages;
    int rate = 44100;
    int channels = 2;
    std::string title = {};
};

/// The interleaved samples. Each passage starts at phase 0.
std::vector<float> Render(const Sound& sound);

/// The bytes of a file in the format of the extension: "wav", "flac", "mp3" (of variable bit rate),
/// "ogg" or "mod".
std::string MakeSoundFile(const std::string& extension, const Sound& sound);

/// A module is always stereo and has no rate of its own. It holds up to 15 passages, of whole rows,
/// with tones below 4 kHz. Its end leads back to the order `loop_order`.
std::string MakeModule(const Sound& sound, int loop_order = 0);

inline constexpr double kModuleRowSeconds = 0.1;
inline constexpr int kModuleRowsPerOrder = 64;

}  // namespace lumora::test

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/analysis/spectrum.h"
#include "audio/channel.h"

namespace kelvane {

/// Plays one music file on the default sound device for as long as it lives, and tells what is
/// being heard. A tracker module loops; any other file ends in silence.
class MusicPlayer {
public:
    /// Throws `std::runtime_error`, with a text for the user, when the device or the file cannot
    /// be opened. A file that opens but does not play only gets a line on standard error.
    explicit MusicPlayer(const std::string& path);

    /// Moves by `steps` five-hundredths of the track, backwards if negative, and plays on, also
    /// after the track had ended. A move beyond either end is left out.
    void Seek(int steps);

    /// Goes to a quarter of the way into one of the track's tenths, which count from 0.
    void JumpToTenth(int tenth);

    /// Valid until the next call. Like the levels, it is all zero while nothing plays.
    Spectrum ReadSpectrum();
    StereoLevels ReadLevels();

private:
    /// Keeps the sound device open. Closing it frees the channel.
    struct Device {
        Device();
        ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
    };

    Device device_;
    std::shared_ptr<lumora::audio::TBassChannel> channel_;
    std::int64_t bytes_per_tenth_;
    std::array<float, kSpectrumBins> magnitudes_{};
};

}  // namespace kelvane

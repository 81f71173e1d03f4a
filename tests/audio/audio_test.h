#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "tests/sound_files/sound_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace lumora::test {

using namespace audio;

inline constexpr int kRate = 44100;
inline constexpr int kFrameBytes = 4;
inline constexpr int kPoints = 4096;
inline constexpr int kSpectrumRequest = static_cast<int>(0xC0000024);

/// The frequency in the middle of a bin of that spectrum.
constexpr double BinHertz(int bin, int rate = kRate) { return 1.0 * bin * rate / kPoints; }

/// The position of a moment in a stereo sound at `kRate`.
inline int64_t BytesAt(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * kRate)) * kFrameBytes;
}

/// The same tone on both sides.
inline Passage Both(double seconds, double hertz, double amplitude = 0.5) {
    return {seconds, {hertz, amplitude}, {hertz, amplitude}};
}

/// The strongest bin of what the channel is playing; -1 if it gives no spectrum.
int LoudestBin(TBassChannel& channel);

/// One side of what a device was given.
struct Signal {
    std::vector<float> samples;
    int rate = kRate;

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }

    /// The part between two moments.
    Signal Between(double from, double to) const;

    /// Of a signal that is one steady sine: by its zero crossings, and by its mean power.
    double Hertz() const;
    double Amplitude() const;
};

struct Heard {
    Signal left;
    Signal right;
};

/// Plays in real time into a file, through SDL's disk driver.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { OpenDevice(kRate); }
    void TearDown() override;

    void OpenDevice(int rate);

    /// Closes the device, and gives what it played without the silence around it.
    Heard CloseDevice();

    /// Plays to the end, decoded beforehand so that a busy machine leaves no gap.
    static void PlayOut(TBassChannel& channel);

    /// Plays the channel out, and closes the device.
    Heard Hear(TBassChannel& channel);

    /// Opens a file as a stream or, failing that, as music.
    static std::shared_ptr<TBassChannel> OpenFile(const std::string& path, int flags = 0);
    std::shared_ptr<TBassChannel> Open(const std::string& extension, const Sound& sound,
                                       int flags = 0);

    const TempFolder folder_;

private:
    int device_rate_ = kRate;
    int files_ = 0;
};

/// For the result of a call: it is `failure`, and the error code is `error`.
MATCHER_P2(FailsWith, failure, error, "") {
    *result_listener << "with error code " << TBass::ErrorGetCode();
    return arg == failure && TBass::ErrorGetCode() == error;
}

}  // namespace lumora::test

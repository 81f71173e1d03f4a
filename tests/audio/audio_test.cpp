#include "tests/audio/audio_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace lumora::test {
namespace {

constexpr int kUsualBuffer = 500;
constexpr int kLongestBuffer = 5000;
constexpr int kUsualNetTimeout = 5000;

/// Lossy formats and resampling leave a faint rustle around a sound.
constexpr int kAudible = kFullLevel / 100;

}  // namespace

int LoudestBin(TBassChannel& channel) {
    std::array<float, kPoints / 2> bins{};
    if (channel.GetData(bins.data(), kSpectrumRequest) != sizeof bins) return -1;
    return static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

Signal Signal::Between(double from, double to) const {
    const auto at = [&](double seconds) {
        return samples.begin() + std::lround(std::min(seconds, Seconds()) * rate);
    };
    return {{at(from), at(to)}, rate};
}

double Signal::Hertz() const {
    std::vector<double> rises;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] >= 0 || samples[i] < 0) continue;
        rises.push_back(static_cast<double>(i) - samples[i] / (samples[i] - samples[i - 1]));
    }
    if (rises.size() < 2) return 0;
    return static_cast<double>(rises.size() - 1) * rate / (rises.back() - rises.front());
}

double Signal::Amplitude() const {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(2 * energy / static_cast<double>(samples.size()));
}

void AudioTest::TearDown() {
    while (TBass::Free() || TBassRecord::Free()) {
    }
    TBass::SetConfig(kConfigBuffer, kUsualBuffer);
    TBass::SetConfig(kConfigNetTimeout, kUsualNetTimeout);
}

void AudioTest::OpenDevice(int rate) {
    TBass::Free();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder_.PathOf("played.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", folder_.PathOf("microphone.raw").c_str(), 1);
    setenv("no_proxy", "*", 1);
    device_rate_ = rate;
    ASSERT_TRUE(TBass::Init(kDefaultDevice, rate, 0, nullptr, nullptr));
}

Heard AudioTest::CloseDevice() {
    TBass::Free();
    const std::string bytes = folder_.Read("played.raw");
    std::vector<std::array<int16_t, 2>> frames(bytes.size() / kFrameBytes);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(frames.data()));

    const auto audible = [](auto frame) {
        return std::max(std::abs(frame[0]), std::abs(frame[1])) > kAudible;
    };
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), audible).base(), frames.end());
    frames.erase(frames.begin(), std::find_if(frames.begin(), frames.end(), audible));

    Heard heard{{{}, device_rate_}, {{}, device_rate_}};
    for (const auto& frame : frames) {
        heard.left.samples.push_back(static_cast<float>(frame[0]) / kFullLevel);
        heard.right.samples.push_back(static_cast<float>(frame[1]) / kFullLevel);
    }
    return heard;
}

void AudioTest::PlayOut(TBassChannel& channel) {
    TBass::SetConfig(kConfigBuffer, kLongestBuffer);
    channel.Update(0);
    ASSERT_TRUE(channel.Play(false));
    ASSERT_TRUE(WaitUntil([&] { return channel.IsActive() == kStopped; }));
}

Heard AudioTest::Hear(TBassChannel& channel) {
    PlayOut(channel);
    return CloseDevice();
}

std::shared_ptr<TBassChannel> AudioTest::OpenFile(const std::string& path, int flags) {
    if (auto stream = TBassStream::StreamCreateFile(path, 0, 0, flags)) return stream;
    return TBassMusic::MusicFileLoad(path, 0, 0, flags | kFlagMusicRamps | kFlagMusicPrescan, 0);
}

std::shared_ptr<TBassChannel> AudioTest::Open(const std::string& extension, const Sound& sound,
                                              int flags) {
    // Without an extension, since the content alone must tell the format.
    const std::string name = "Süße Töne 曲 " + std::to_string(++files_);
    auto channel = OpenFile(folder_.Write(name, MakeSoundFile(extension, sound)), flags);
    EXPECT_TRUE(channel) << extension << ": error " << TBass::ErrorGetCode();
    return channel ? channel : std::make_shared<TBassChannel>();
}

}  // namespace lumora::test

// GetData and GetLevel.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "tests/audio/audio_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using AnalysisTest = AudioTest;

/// Of the mean of the two sides, from the frame `first` on.
std::vector<float> DirectDft(const std::vector<float>& stereo, int64_t first) {
    std::vector<std::complex<double>> turns;
    turns.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        turns.push_back(std::polar(1.0, 2 * std::numbers::pi * i / kPoints));
    std::vector<float> magnitudes;
    for (int bin = 0; bin < kPoints / 2; ++bin) {
        std::complex<double> sum;
        for (int i = 0; i < kPoints; ++i) {
            const float* frame = &stereo[2 * (first + i)];
            sum += (frame[0] + frame[1]) / 2.0 * turns[bin * i % kPoints];
        }
        magnitudes.push_back(static_cast<float>(2 * std::abs(sum) / kPoints));
    }
    return magnitudes;
}

TEST_F(AnalysisTest, DataAtThePositionAgreesWithTheSourceAndADirectDft) {
    const Passage before{0.25, {1234.5, 0.7}, {301, 0.9}};
    const Passage after{0.25, {77, 0.3}, {9000.1, 0.5}};
    const Sound sound{{before, after}};
    const auto channel = Open("wav", sound, kFlagLoop);
    channel->Play();
    int64_t frame = 0;
    ASSERT_TRUE(WaitUntil([&] {
        TBass::Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        TBass::Pause();
        frame = channel->GetPosition() / kFrameBytes;
        return std::abs(frame - kRate / 4) < kPoints / 2;
    }));
    channel->Update(0);

    const std::vector<float> source = Render(sound);
    std::vector<float> bins(kPoints / 2);
    ASSERT_EQ(channel->GetData(bins.data(), kSpectrumRequest), 8192);
    EXPECT_THAT(bins, testing::Pointwise(testing::FloatNear(0.0001f),
                                         DirectDft(source, frame - kPoints / 2)));

    std::array<int16_t, 200> pcm{};
    std::array<float, 200> floats{};
    ASSERT_EQ(channel->GetData(pcm.data(), sizeof pcm + 3), sizeof pcm);
    ASSERT_EQ(channel->GetData(floats.data(), sizeof floats | kDataFloat), sizeof floats);
    for (size_t i = 0; i < pcm.size(); ++i) {
        ASSERT_NEAR(floats[i], source[2 * frame + i], 0.0001);
        ASSERT_EQ(pcm[i], floats[i] * kFullLevel);
    }
    EXPECT_EQ(channel->GetPosition(), frame * kFrameBytes);
}

TEST_F(AnalysisTest, FullScaleSineReadsOneAtEverySize) {
    const auto channel = Open("wav", {{Both(1, BinHertz(160, 48000), 1)}, 48000, 1});
    TBass::Pause();
    channel->Play();
    std::vector<float> bins(kPoints);
    for (int size = 0; size <= kDataFft8192 - kDataFft256; ++size) {
        const int bin = 10 << size;
        EXPECT_EQ(channel->GetData(bins.data(), (kDataFft256 + size) | kDataFftNoWindow),
                  512 << size);
        EXPECT_NEAR(bins[bin], 1, 0.001);
        EXPECT_NEAR(bins[bin + 1], 0, 0.001);
        channel->GetData(bins.data(), kDataFft256 + size);
        EXPECT_NEAR(bins[bin], 1, 0.001);
        EXPECT_NEAR(bins[bin + 1], 0.5, 0.001);  // The window's skirt.
    }
    EXPECT_THAT(channel->GetData(bins.data(), kDataFft8192 + 1), FailsWith(-1, kErrorArgument));
    EXPECT_THAT(channel->GetData(nullptr, kSpectrumRequest), FailsWith(-1, kErrorArgument));
}

TEST_F(AnalysisTest, SpectrumFollowsAChangeOfToneWithinFiftyMilliseconds) {
    for (const int rate : {22050, 48000}) {
        const auto channel =
            Open("flac", {{Both(0.4, BinHertz(100, rate)), Both(0.4, BinHertz(300, rate))}, rate});
        TBass::SetConfig(kConfigBuffer, 5000);
        channel->Update(0);
        channel->Play();
        ASSERT_TRUE(WaitUntil([&] {
            const double earliest = channel->Bytes2Seconds(channel->GetPosition());
            const int bin = LoudestBin(*channel);
            const double latest = channel->Bytes2Seconds(channel->GetPosition());
            EXPECT_LE(earliest, latest);
            EXPECT_TRUE(latest > 0.35 || bin == 100) << bin << " at " << latest;
            EXPECT_TRUE(earliest < 0.45 || bin == 300 || bin == -1) << bin << " at " << earliest;
            return bin == -1;
        }));
    }
}

TEST_F(AnalysisTest, LevelsAreThePeaksOfTwentyMilliseconds) {
    const Sound sound{{{0.1, {441, 0.25}, {441, 1}}, {0.1}, {0.1, {441, 0.5}, {}}}};
    const auto stereo = Open("wav", sound);
    const auto mono = Open("wav", {sound.passages, kRate, 1});
    int left = 0;
    int right = 0;
    EXPECT_THAT(stereo->GetLevel(left, right), FailsWith(-1, kErrorNotPlaying));
    EXPECT_EQ(std::pair(left, right), std::pair(65535, 65535));

    TBass::Pause();
    mono->Play();
    mono->GetLevel(left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(8192, 8192));
    stereo->Play();
    const struct {
        double seconds;
        int left, right;
    } cases[] = {{0, 8192, 32767}, {0.179, 0, 0}, {0.183, 16384, 0}};
    for (const auto& each : cases) {
        stereo->SetPosition(BytesAt(each.seconds));
        const int packed = stereo->GetLevel(left, right);
        EXPECT_NEAR(left, each.left, 1);
        EXPECT_NEAR(right, each.right, 1);
        EXPECT_EQ(packed, left | right << 16);
    }
}

TEST_F(AnalysisTest, AllocatesNothingWhetherPlayingOrNot) {
    const auto channel = Open("mp3", {{Both(0.5, 440)}}, kFlagLoop);
    const auto frame = [&] {
        int left = 0;
        int right = 0;
        LoudestBin(*channel);
        channel->GetLevel(left, right);
        channel->GetPosition();
    };
    EXPECT_EQ(CountAllocations(frame), 0u);
    channel->Play();
    EXPECT_EQ(CountAllocations(frame), 0u);
    EXPECT_EQ(CountAllocations([&] { channel->SetPosition(BytesAt(0.25)), channel->Play(); }), 0u);
}

}  // namespace
}  // namespace lumora::test

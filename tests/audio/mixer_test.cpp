// The mixer on its own, block by block, with no device and no clock to wait for.
#include "platform/sound/mix/mixer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/sound/mix/voice.h"
#include "tests/support/allocation_counter.h"

namespace lumora::platform::sound {
namespace {

constexpr int kRate = 44100;

class MixerTest : public ::testing::Test {
protected:
    /// Starts a voice that holds the constant `value` for `frames` frames.
    Voice& Start(int rate, int frames, float value) {
        Voice& voice = *voices_.emplace_back(std::make_unique<Voice>(Format{rate, 1}, kRate));
        voice.Append(std::vector<float>(frames, value), {}, false);
        voice.SetComplete(true);
        voice.SetState(kPlaying);
        mixer_.Add(voice);
        return voice;
    }

    std::vector<std::unique_ptr<Voice>> voices_;
    Mixer mixer_{kRate};
    std::array<int16_t, kBlockSamples> block_{};
};

TEST_F(MixerTest, AllocatesNothing) {
    int syncs = 0;
    for (const int rate : {kRate, 22050, 48000}) {
        Voice& voice = Start(rate, 5000, 0.1f);
        voice.controls().AddEffect(std::make_shared<Chorus>(kRate), 0);
        voice.controls().Slide(kAttributeVolume, 0, 1000);
        voice.AddSync({100, [&] { ++syncs; }});
        voice.AddSync({std::nullopt, [&] { ++syncs; }});
    }
    EXPECT_EQ(test::CountAllocations([&] {
                  for (int i = 0; i < 20; ++i) mixer_.Mix(block_);
              }),
              0u);
    EXPECT_EQ(syncs, 6);
}

TEST_F(MixerTest, PositionTrailsWhatTheDeviceWasGiven) {
    const Voice& voice = Start(kRate / 2, 100000, 0.5f);
    mixer_.Mix(block_);
    EXPECT_EQ(voice.Heard().frame, 0);
    for (int blocks = 2; blocks < 10; ++blocks) {
        mixer_.Mix(block_);
        EXPECT_GE(voice.Heard().frame, (blocks - 2) * kBlockFrames / 2);
        EXPECT_LE(voice.Heard().frame, (blocks - 1) * kBlockFrames / 2);
    }
}

TEST_F(MixerTest, LoudSumsClipAndVolumeChangesGlide) {
    Voice& first = Start(kRate, 100000, -0.75f);
    Voice& second = Start(kRate, 100000, -0.75f);
    mixer_.Mix(block_);
    EXPECT_EQ(block_.front(), -32768);

    second.SetState(kStopped);
    first.controls().Set(kAttributeVolume, 0);
    mixer_.Mix(block_);
    EXPECT_EQ(block_.front(), -24576);
    EXPECT_EQ(block_[kBlockFrames], -12288);
    EXPECT_NEAR(block_.back(), 0, 30);
}

}  // namespace
}  // namespace lumora::platform::sound

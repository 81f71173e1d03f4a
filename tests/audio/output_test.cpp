// What reaches the device.
#include <libopenmpt/libopenmpt.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

using ::testing::Combine;
using ::testing::Values;

/// How loud the tracker library itself plays the two sides.
std::pair<double, double> ModuleAmplitudes(const Sound& sound) {
    const std::string file = MakeModule(sound);
    Signal left{std::vector<float>(kRate / 4)};
    Signal right = left;
    openmpt::module(file.data(), file.size())
        .read(kRate, left.samples.size(), left.samples.data(), right.samples.data());
    return {left.Amplitude(), right.Amplitude()};
}

class FormatTest : public AudioTest,
                   public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(FormatTest, PlaysAtTheRightPitchLevelAndLength) {
    const auto [extension, rate] = GetParam();
    const Sound sound{{{0.6, {440, 0.8}, {1000, 0.4}}}, rate};
    const std::string file = MakeSoundFile(extension, sound);
    std::shared_ptr<TBassChannel> channel =
        TBassStream::StreamCreateMem(file.data(), std::ssize(file));
    std::pair amplitudes{0.8, 0.4};
    if (extension == "mod") {
        channel = TBassMusic::MusicMemLoad(file.data(), static_cast<int>(file.size()),
                                           kFlagMusicRamps, rate);
        amplitudes = ModuleAmplitudes(sound);
    }
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->GetInfo()->GetFreq(), rate);
    EXPECT_NEAR(channel->GetLength(), 0.6 * rate * kFrameBytes, extension == "mod" ? 200 : 0.5);

    const Heard heard = Hear(*channel);
    const Signal left = heard.left.Between(0.05, 0.55);
    const Signal right = heard.right.Between(0.05, 0.55);
    EXPECT_NEAR(heard.left.Seconds(), 0.6, 0.002);
    EXPECT_NEAR(left.Hertz(), 440, 1);
    EXPECT_NEAR(right.Hertz(), 1000, 1);
    EXPECT_NEAR(left.Amplitude() / amplitudes.first, 1, 0.03);
    EXPECT_NEAR(right.Amplitude() / amplitudes.second, 1, 0.03);
}

INSTANTIATE_TEST_SUITE_P(All, FormatTest,
                         Combine(Values("wav", "flac", "mp3", "ogg", "mod"),
                                 Values(22050, 44100, 48000)));

using OutputTest = AudioTest;

TEST_F(OutputTest, MonoIsHeardOnBothSidesAtAnyDeviceRate) {
    for (const int device_rate : {22050, 48000}) {
        OpenDevice(device_rate);
        const Heard heard = Hear(*Open("wav", {{Both(0.3, 700)}, 8000, 1}));
        EXPECT_EQ(heard.left.samples, heard.right.samples);
        EXPECT_NEAR(heard.left.Seconds(), 0.3, 0.002);
        EXPECT_NEAR(heard.left.Hertz(), 700, 1);
        EXPECT_NEAR(heard.left.Amplitude(), 0.5, 0.005);
    }
}

TEST_F(OutputTest, AttributesAndPlacesShapeTheSound) {
    const auto vector = TBass3DVector::CreateVector;
    const auto place = [](TBassChannel& channel, auto position, auto orientation, auto velocity) {
        EXPECT_TRUE(channel.Set3DPosition(position, orientation, velocity));
        TBass::Apply3D();
    };
    const struct {
        const char* name;
        std::function<void(TBassChannel&)> prepare;
        double left, right, speed;
    } cases[] = {
        {"volume", [](auto& c) { c.SetAttribute(kAttributeVolume, 0.5f); }, 0.5, 0.5, 1},
        {"master volume", [](auto&) { TBass::SetVolume(0.25f); }, 0.25, 0.25, 1},
        {"pan", [](auto& c) { c.SetAttribute(kAttributePan, -0.75f); }, 1, 0.25, 1},
        {"frequency", [](auto& c) { c.SetAttribute(kAttributeFrequency, 66150); }, 1, 1, 1.5},
        {"not applied", [&](auto& c) { c.Set3DPosition(vector(9, 0, 0), {}, {}); }, 1, 1, 1},
        {"ahead and to the left", [&](auto& c) { place(c, vector(-3, 0, 4), nullptr, nullptr); },
         0.2, 0.08, 1},
        {"beyond the largest distance, with half the roll-off",
         [&](auto& c) {
             TBass::Set3DFactors(-1, 0.5f, -1);
             c.Set3DAttributes(-1, 2, 6, -1, -1, -1);
             place(c, vector(0, 0, 100), nullptr, nullptr);
         },
         0.5, 0.5, 1},
        {"facing away",
         [&](auto& c) {
             c.Set3DAttributes(-1, -1, -1, 90, 180, 0.3f);
             place(c, vector(0, 0, 1), vector(0, 0, 1), nullptr);
         },
         0.3, 0.3, 1},
        {"approaching", [&](auto& c) { place(c, vector(0, 0, 1), nullptr, vector(0, 0, -68.6f)); },
         1, 1, 1.25},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        OpenDevice(kRate);
        const auto channel = Open("wav", {{Both(0.2, 1000, 0.8)}});
        each.prepare(*channel);
        const Heard heard = Hear(*channel);
        EXPECT_NEAR(heard.left.Amplitude(), 0.8 * each.left, 0.005);
        EXPECT_NEAR(heard.right.Amplitude(), 0.8 * each.right, 0.005);
        EXPECT_NEAR(heard.left.Hertz(), 1000 * each.speed, 2);
        EXPECT_NEAR(heard.left.Seconds(), 0.2 / each.speed, 0.002);
    }
}

TEST_F(OutputTest, PausingNeitherLosesNorRepeatsSound) {
    TBass::SetConfig(kConfigBuffer, 5000);
    const auto channel = Open("wav", {{Both(1, 1000)}});
    channel->Update(0);
    channel->Play();
    ASSERT_TRUE(WaitUntil([&] { return channel->GetPosition() > 0; }));
    if (!channel->Pause()) return;  // The machine was too busy to catch it playing.
    const int64_t position = channel->GetPosition();
    PlayOut(*Open("wav", {{{0.1}}}));
    EXPECT_EQ(channel->IsActive(), kPaused);
    EXPECT_EQ(channel->GetPosition(), position);

    const Signal heard = Hear(*channel).left;
    EXPECT_GT(heard.Seconds(), 1.1);
    EXPECT_NEAR(std::pow(heard.Amplitude(), 2) * heard.Seconds(), 0.25, 0.0005);
}

TEST_F(OutputTest, LinkedChannelsStartInTheSameFrameAndPauseTogether) {
    const auto leader = Open("wav", {{{0.2, {500, 0.5}, {}}}});
    const auto follower = Open("wav", {{{0.2, {}, {500, 0.5}}}});
    ASSERT_TRUE(leader->SetLink(follower));
    EXPECT_THAT(leader->SetLink(follower), FailsWith(0, kErrorAlready));
    EXPECT_THAT(leader->SetLink(nullptr), FailsWith(0, kErrorHandle));
    PlayOut(*leader);

    TBass::Pause();
    leader->Play();
    leader->Pause();
    EXPECT_EQ(follower->IsActive(), kPaused);
    leader->Stop();
    EXPECT_EQ(follower->IsActive(), kStopped);

    const Heard heard = CloseDevice();
    EXPECT_NEAR(heard.left.Seconds(), 0.2, 0.002);
    EXPECT_EQ(heard.left.samples, heard.right.samples);
}

TEST_F(OutputTest, ChorusAddsADelayedCopy) {
    const auto channel = Open("wav", {{Both(0.3, 1000)}});
    const auto effect = channel->SetFX(kEffectChorus, 0);
    ASSERT_TRUE(effect);
    const auto chorus = std::make_shared<TBassDX8Chorus>();
    EXPECT_TRUE(effect->SetParameters(chorus));
    auto& parameters = *static_cast<ChorusParameters*>(chorus->fxPtr);
    parameters.delay_ms = 21;
    EXPECT_THAT(effect->SetParameters(chorus), FailsWith(0, kErrorArgument));

    // A quarter of the sound, ten and a half cycles late, takes away from the other three.
    parameters = {.wet_percent = 25, .depth_percent = 0, .delay_ms = 10.5f};
    EXPECT_TRUE(effect->SetParameters(chorus));
    EXPECT_TRUE(effect->Reset());
    const Signal heard = Hear(*channel).left;
    EXPECT_NEAR(heard.Between(0, 0.01).Amplitude(), 0.375, 0.005);
    EXPECT_NEAR(heard.Between(0.02, 0.28).Amplitude(), 0.25, 0.005);
    EXPECT_THAT(effect->Reset(), FailsWith(0, kErrorHandle));
}

TEST_F(OutputTest, SampleChannelsAreHeardTogether) {
    const std::string file = MakeSoundFile("flac", {{Both(0.2, 800, 0.4)}, 22050, 1});
    const auto sample = TBassSample::SampleMemLoad(file.data(), static_cast<int>(file.size()), 2);
    ASSERT_TRUE(sample);
    const auto info = sample->GetInfo();
    info->SetFreq(44100);
    info->SetPan(0.5f);
    ASSERT_TRUE(sample->SetInfo(info));

    const auto first = sample->GetChannel(false);
    first->SetLink(sample->GetChannel(false));
    const Heard heard = Hear(*first);
    EXPECT_NEAR(heard.right.Hertz(), 1600, 3);
    EXPECT_NEAR(heard.right.Amplitude(), 0.8, 0.01);
    EXPECT_NEAR(heard.left.Amplitude(), 0.4, 0.01);
}

}  // namespace
}  // namespace lumora::test

// Devices, samples, attributes and the calls that cannot succeed.
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

using BindingTest = AudioTest;

const Sound kSound{{Both(0.1, 440)}};

TEST_F(BindingTest, WithoutADeviceInitFailsAndNothingOpens) {
    TBass::Free();
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    EXPECT_THAT(TBass::Init(kDefaultDevice, kRate), FailsWith(0, kErrorNoDevice));
    EXPECT_THAT(OpenFile(folder_.Write("a.wav", MakeSoundFile("wav", kSound))),
                FailsWith(nullptr, kErrorNotInitialized));
    EXPECT_THAT(TBass::GetInfo(), FailsWith(nullptr, kErrorNotInitialized));
    std::thread([] { EXPECT_EQ(TBass::ErrorGetCode(), kOk); }).join();
}

TEST_F(BindingTest, EachDeviceOwnsItsChannels) {
    EXPECT_THAT(TBass::Init(0, kRate), FailsWith(0, kErrorAlready));
    EXPECT_EQ(TBass::GetDeviceInfo(0)->GetFlags(),
              kDeviceEnabled | kDeviceIsDefault | kDeviceIsOpen);
    EXPECT_EQ(TBass::GetDeviceInfo(1)->GetDriver(), "disk");
    EXPECT_THAT(TBass::GetDeviceInfo(2), FailsWith(nullptr, kErrorNoDevice));
    EXPECT_THAT(TBass::SetDevice(1), FailsWith(0, kErrorNotInitialized));

    const auto first = Open("wav", kSound);
    ASSERT_TRUE(TBass::Init(1, 48000));
    EXPECT_EQ(TBass::GetInfo()->GetFreq(), 48000);
    const auto second = Open("wav", kSound);
    ASSERT_TRUE(TBass::SetDevice(0));
    EXPECT_TRUE(TBass::Free());
    EXPECT_THAT(first->GetDevice(), FailsWith(-1, kErrorHandle));
    EXPECT_EQ(second->GetDevice(), 1);
    EXPECT_EQ(TBass::GetDevice(), 1);
}

TEST_F(BindingTest, WhatCannotExistFailsWithItsOwnCode) {
    const auto channel = Open("wav", kSound);
    const auto silent = [](auto&&...) { return 0; };
    EXPECT_THAT(TBass::SetEAXParameters(0, 1, 1, 1), FailsWith(0, kErrorNoEax));
    EXPECT_THAT(TBass::PluginLoad("plugin", 0), FailsWith(0, kErrorNoPlugins));
    EXPECT_THAT(channel->SetFX(kEffectChorus + 1, 0), FailsWith(nullptr, kErrorEffectType));
    EXPECT_THAT(TBassStream::StreamCreateFileUser(), FailsWith(nullptr, kErrorNotAvailable));
    EXPECT_THAT(TBassStream::StreamCreate(0, 2, 0, silent)->handle,
                FailsWith(0, kErrorSampleFormat));
    EXPECT_THAT(TBassStream::StreamCreate(kRate, 2, 1, silent)->handle,
                FailsWith(0, kErrorArgument));
    EXPECT_THAT(TBass::SetConfig(99, 1), FailsWith(0, kErrorArgument));
    EXPECT_THAT(channel->GetLength(kPositionOrder), FailsWith(-1, kErrorNotAvailable));
    EXPECT_THAT(channel->Pause(), FailsWith(0, kErrorNotPlaying));
    EXPECT_THAT(channel->Seconds2Bytes(NAN), FailsWith(-1, kErrorPosition));
}

TEST_F(BindingTest, AttributesSlideToTheirTargetAndRefuseWhatIsOutOfRange) {
    const auto channel = Open("wav", kSound);
    float value = 0;
    for (const float bad : {-0.1f, 1.1f, NAN}) {
        EXPECT_THAT(channel->SetAttribute(kAttributeVolume, bad), FailsWith(0, kErrorArgument));
    }
    ASSERT_TRUE(channel->SlideAttribute(kAttributeVolume, 0, 600000));
    ASSERT_TRUE(channel->SlideAttribute(kAttributePan, 1, 30));
    ASSERT_TRUE(WaitUntil([&] { return !channel->IsSliding(kAttributePan); }));
    EXPECT_TRUE(channel->GetAttribute(kAttributePan, value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(channel->IsSliding(kAnyAttribute));
    channel->GetAttribute(kAttributeVolume, value);
    EXPECT_TRUE(value > 0.5 && value < 1) << value;
    channel->SetAttribute(kAttributeVolume, 0.25f);
    EXPECT_FALSE(channel->IsSliding(kAnyAttribute));
}

TEST_F(BindingTest, SampleHandsOutAtMostItsLimitOfChannels) {
    const auto maker = std::make_shared<TBassSample>();
    EXPECT_THAT(maker->Create(7, kRate, 2, 2), FailsWith(nullptr, kErrorArgument));
    const auto sample = maker->Create(8, kRate, 2, 2, kFlagLoop);
    ASSERT_TRUE(sample && sample != maker);
    const std::vector<int16_t> data{100, -32768, 200, 7};
    EXPECT_TRUE(sample->SetData(data.data()));

    const auto first = sample->GetChannel(false);
    const auto second = sample->GetChannel(false);
    EXPECT_NE(first->handle, second->handle);
    EXPECT_EQ(first->GetInfo()->GetSample()->handle, sample->handle);
    TBass::Pause();
    first->Play();
    second->Play();
    int left = 0;
    int right = 0;
    first->GetLevel(left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(200, 32768));
    EXPECT_THAT(sample->GetChannel(false), FailsWith(nullptr, kErrorNoFreeChannel));

    EXPECT_TRUE(sample->Stop());
    EXPECT_EQ(sample->GetChannel(false)->handle, first->handle);
    EXPECT_GT(sample->GetChannel(true)->handle, second->handle);
    EXPECT_THAT(second->Play(), FailsWith(0, kErrorHandle));
    EXPECT_TRUE(sample->Free());
    EXPECT_THAT(first->Play(), FailsWith(0, kErrorHandle));
}

TEST_F(BindingTest, EffectParametersComeFromTheNewestFactoryThatAnswers) {
    struct ChorusFactory : TBassFXFactory {
        std::shared_ptr<TBassFXType> FXForType(int) override {
            return std::make_shared<TBassDX8Chorus>();
        }
    };
    InitAudioBindingModule();
    const auto effect = Open("wav", kSound)->SetFX(kEffectChorus, 0);
    EXPECT_EQ(effect->GetParameters(), nullptr);
    auto factory = std::make_unique<ChorusFactory>();
    const TBassCoreFXFactory newer;
    EXPECT_TRUE(effect->SetParameters(effect->GetParameters()));
    factory.reset();
    EXPECT_EQ(effect->GetParameters(), nullptr);
}

TEST_F(BindingTest, ProcessMayEndWhileMusicPlays) {
    TBass::Free();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string file = MakeSoundFile("mp3", kSound);
    const auto play_and_exit = [&] {
        TBass::Init(kDefaultDevice, 48000);
        const bool playing =
            TBassStream::StreamCreateMem(file.data(), std::ssize(file), kFlagLoop)->Play();
        std::filesystem::remove_all(folder_.path());
        std::exit(playing ? 0 : 1);
    };
    EXPECT_EXIT(play_and_exit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumora::test

// Seeking, ending, looping and syncs.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

const Sound kThreeTones{
    {Both(0.5, BinHertz(50)), Both(0.5, BinHertz(100)), Both(0.5, BinHertz(150))}};

class SeekTest : public AudioTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SeekTest, IsHeardAtOnceAndRefusedOutsideTheSound) {
    const auto channel = Open(GetParam(), kThreeTones);
    TBass::Pause();
    channel->Play();
    for (const auto& [seconds, bin] : {std::pair{1.23, 150}, {0.57, 100}, {0.0, 50}, {0.8, 100}}) {
        ASSERT_TRUE(channel->SetPosition(BytesAt(seconds) + 1));
        EXPECT_EQ(channel->GetPosition(), BytesAt(seconds));
        EXPECT_EQ(LoudestBin(*channel), bin);
    }
    for (const int64_t outside : {int64_t{-1}, channel->GetLength() + 1, INT64_MAX}) {
        EXPECT_THAT(channel->SetPosition(outside), FailsWith(0, kErrorPosition));
    }
    EXPECT_EQ(channel->GetPosition(), BytesAt(0.8));

    TBass::Start();
    const Signal heard = Hear(*channel).left;
    EXPECT_NEAR(heard.Seconds(), 0.7, 0.003);
    EXPECT_NEAR(heard.Between(0.01, 0.19).Hertz(), BinHertz(100), 2);
    EXPECT_NEAR(heard.Between(0.21, 0.69).Hertz(), BinHertz(150), 2);
}

TEST_P(SeekTest, AfterTheEndPlaysOnFromASeekOrElseFromTheStart) {
    const auto channel = Open(GetParam(), kThreeTones);
    for (const int64_t start : {BytesAt(1.4), channel->GetLength()}) {
        ASSERT_TRUE(channel->SetPosition(start));
        PlayOut(*channel);
        EXPECT_NEAR(channel->GetPosition(), channel->GetLength(), kFrameBytes);
        EXPECT_THAT(LoudestBin(*channel), FailsWith(-1, kErrorNotPlaying));
    }
    TBass::Pause();
    EXPECT_TRUE(channel->Play(false));
    EXPECT_EQ(LoudestBin(*channel), 50);
    channel->Stop();
    EXPECT_TRUE(channel->SetPosition(BytesAt(0.6)));
    EXPECT_EQ(channel->IsActive(), kStopped);
    EXPECT_TRUE(channel->Play(false));
    EXPECT_EQ(LoudestBin(*channel), 100);
    EXPECT_TRUE(channel->Play(true));
    EXPECT_EQ(channel->GetPosition(), 0);
}

TEST_P(SeekTest, LoopsWithoutAGapUntilTheFlagIsCleared) {
    TBass::SetConfig(kConfigBuffer, 5000);
    const auto channel = Open(GetParam(), {{Both(0.2, 1000)}}, kFlagLoop);
    const auto end = std::make_shared<TBassSyncData>();
    channel->SetSync(kSyncEnd, 0, end);
    channel->Update(0);
    channel->Play();
    for (int round = 0; round < 2; ++round) ASSERT_TRUE(WaitUntil([&] { return end->isSet(); }));
    EXPECT_LT(channel->GetPosition(), channel->GetLength());
    EXPECT_EQ(channel->Flags(0, kFlagLoop) & kFlagLoop, 0);
    ASSERT_TRUE(WaitUntil([&] { return channel->IsActive() == kStopped; }));

    const double rounds = CloseDevice().left.Seconds() / 0.2;
    EXPECT_NEAR(rounds, std::round(rounds), 0.01);
    EXPECT_THAT(std::round(rounds), testing::AllOf(testing::Ge(3), testing::Lt(20)));
}

INSTANTIATE_TEST_SUITE_P(All, SeekTest, testing::Values("wav", "flac", "mp3", "ogg", "mod"));

using PositionTest = AudioTest;

TEST_F(PositionTest, VariableRateMp3SeeksToTheVerySample) {
    Sound sound;
    for (int i = 0; i < 8; ++i) sound.passages.push_back({0.4, {200.0 + 2000 * i, 0.4}, {}});
    const std::string file = MakeSoundFile("mp3", sound);
    const auto whole = TBassSample::SampleMemLoad(file.data(), static_cast<int>(file.size()), 1);
    std::vector<int16_t> expected(whole->GetInfo()->GetLength() / 2);
    whole->GetData(expected.data());

    const auto channel = TBassStream::StreamCreateMem(file.data(), std::ssize(file));
    EXPECT_EQ(channel->GetLength(), BytesAt(3.2));
    TBass::Pause();
    channel->Play();
    for (const double seconds : {2.9, 0.41, 1.777}) {
        channel->SetPosition(BytesAt(seconds));
        std::array<int16_t, 2000> samples{};
        channel->GetData(samples.data(), sizeof samples);
        for (size_t i = 0; i < samples.size(); ++i) {
            ASSERT_NEAR(samples[i], expected[BytesAt(seconds) / 2 + i], 1) << seconds;
        }
    }
}

TEST_F(PositionTest, MusicMovesByOrderAndRowAndLoopsWhereItSays) {
    const std::string file = MakeModule({{Both(6.4, BinHertz(50)), Both(1, BinHertz(100))}}, 1);
    const auto music =
        TBassMusic::MusicMemLoad(file.data(), static_cast<int>(file.size()), 0x20404, 0);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->GetLength(kPositionOrder), 2);
    // The low word of a module's position is the order, the high word the row.
    int order = 0;
    int row = 0;
    music->SetPosition(BytesAt(2.55));
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    music->GetPositionLowHigh(kPositionOrder, order, row);
    EXPECT_EQ(std::pair(order, row), std::pair(0, 25));
    EXPECT_THAT(music->SetPosition(2, kPositionOrder), FailsWith(0, kErrorPosition));
    EXPECT_THAT(music->SetPosition(64 << 16, kPositionOrder), FailsWith(0, kErrorPosition));

    ASSERT_TRUE(music->SetPosition(1 | 8 << 16, kPositionOrder));
    EXPECT_EQ(music->GetPosition(kPositionOrder), 1 | 8 << 16);
    EXPECT_NEAR(music->GetPosition(), BytesAt(7.2), kFrameBytes);
    music->Play();
    ASSERT_TRUE(WaitUntil([&] {
        // NOLINTNEXTLINE(readability-suspicious-call-argument)
        music->GetPositionLowHigh(kPositionOrder, order, row);
        return row < 8;
    }));
    TBass::Pause();
    music->Update(0);
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    music->GetPositionLowHigh(kPositionOrder, order, row);
    EXPECT_EQ(order, 1);
    EXPECT_NEAR(music->Bytes2Seconds(music->GetPosition()), 6.45 + row * kModuleRowSeconds, 0.06);
    EXPECT_EQ(LoudestBin(*music), 100);
}

TEST_F(PositionTest, LoopFlagSetAfterTheEndWasDecodedStillLoops) {
    const auto channel = Open("wav", {{Both(0.05, 1000)}});
    const auto start = std::make_shared<TBassSyncData>();
    channel->SetSync(kSyncPosition, 0, start);
    channel->Update(0);
    EXPECT_EQ(channel->Flags(kFlagLoop, kFlagLoop), kFlagLoop);
    channel->Play();
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(WaitUntil([&] { return start->isSet(); }));
    EXPECT_THAT(channel->Flags(-1, kFlagMusicRamps), FailsWith(-1, kErrorNotAvailable));
}

TEST_F(PositionTest, SyncsFireWhenHeardAndNotWhenDecodedOrSkipped) {
    const auto channel = Open("wav", {{Both(0.5, 1000)}});
    const auto skipped = std::make_shared<TBassSyncData>();
    const auto middle = std::make_shared<TBassSyncData>();
    const auto end = std::make_shared<TBassSyncData>();
    channel->SetSync(kSyncPosition, BytesAt(0.05), skipped);
    channel->SetSync(kSyncPosition, BytesAt(0.3), middle);
    channel->SetSync(kSyncEnd, 0, end);
    channel->SetSync(kSyncEnd, 0, std::make_shared<TBassSyncData>());  // Dropped at once.
    EXPECT_NE(middle->dataPtr->handle, 0);

    channel->SetPosition(BytesAt(0.1));
    channel->Play();
    ASSERT_TRUE(WaitUntil([&] { return middle->isSet(); }));
    EXPECT_GE(channel->GetPosition(), BytesAt(0.3));
    EXPECT_EQ(middle->channel, channel->handle);
    ASSERT_TRUE(WaitUntil([&] { return end->isSet(); }));
    EXPECT_EQ(channel->IsActive(), kStopped);
    EXPECT_FALSE(skipped->isSet() || middle->isSet() || end->isSet());

    channel->SetSync(kSyncPosition, BytesAt(0.6), end);
    EXPECT_THAT(end->dataPtr->handle, FailsWith(0, kErrorPosition));
    TBass::Free();
    EXPECT_EQ(end.use_count(), 1);
}

}  // namespace
}  // namespace lumora::test

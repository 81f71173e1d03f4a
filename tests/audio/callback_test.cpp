// Streams that call the program, and calls from several threads.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/io/stream.h"
#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

using CallbackTest = AudioTest;

int Silence(uint8_t* buffer, int length) {
    std::fill_n(buffer, length, 0);
    return length;
}

/// More calls than `Play` makes itself, so that the next comes from the service thread.
constexpr int kManyCalls = 20;

TEST_F(CallbackTest, FunctionIsHeardUntilItsEndEvenIfItSplitsFrames) {
    const std::string wav = MakeSoundFile("wav", {{{0.3, {500, 0.5}, {900, 0.25}}}});
    auto rest = std::make_shared<std::string>(wav.substr(wav.size() - BytesAt(0.3)));
    const auto stream = TBassStream::StreamCreate(
        kRate, 2, 0,
        [](auto&, uint8_t* buffer, int length, const UserData& user) {
            auto& bytes = *static_cast<std::string*>(user.get());
            const auto count = bytes.copy(reinterpret_cast<char*>(buffer), std::min(length, 1001));
            return static_cast<int>(count) | (bytes.erase(0, count).empty() ? kStreamEnd : 0);
        },
        std::move(rest));
    EXPECT_THAT(stream->GetLength(), FailsWith(-1, kErrorNotAvailable));
    EXPECT_THAT(stream->SetPosition(400), FailsWith(0, kErrorPosition));

    const Heard heard = Hear(*stream);
    EXPECT_NEAR(heard.left.Seconds(), 0.3, 0.001);
    EXPECT_NEAR(heard.left.Hertz(), 500, 1);
    EXPECT_NEAR(heard.right.Amplitude(), 0.25, 0.002);
}

TEST_F(CallbackTest, DroppedStreamLivesUntilItIsFreedAndStallsWithoutSound) {
    std::atomic<bool> flowing = false;
    auto stream =
        TBassStream::StreamCreate(kRate, 1, 0, [&](auto&, auto buffer, int length, auto&) {
            return flowing ? Silence(buffer, length) : 0;
        });
    const std::weak_ptr watched = stream;
    const auto twin = TBassStream::_create(stream->handle);
    stream.reset();

    twin->Play();
    ASSERT_TRUE(WaitUntil([&] { return twin->IsActive() == kStalled; }));
    flowing = true;
    ASSERT_TRUE(WaitUntil([&] { return twin->GetPosition() > 0; }));
    EXPECT_TRUE(twin->Free());
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(twin->Play(), FailsWith(0, kErrorHandle));
    EXPECT_THAT(twin->Free(), FailsWith(0, kErrorHandle));
}

TEST_F(CallbackTest, FunctionMayFreeItsStreamOrTheWholeDevice) {
    for (const bool whole_device : {false, true}) {
        for (const int last_call : {1, kManyCalls}) {
            OpenDevice(kRate);
            std::atomic<int> calls = 0;
            auto stream = TBassStream::StreamCreate(
                kRate, 2, 0, [&](auto& self, uint8_t* buffer, int length, auto&) {
                    EXPECT_THAT(self->SetPosition(0), FailsWith(0, kErrorBusy));
                    if (++calls == last_call) whole_device ? TBass::Free() : self->Free();
                    return Silence(buffer, length);
                });
            const std::weak_ptr watched = stream;
            std::exchange(stream, nullptr)->Play();
            ASSERT_TRUE(WaitUntil([&] { return watched.expired(); }));
            EXPECT_EQ(calls, last_call);
        }
    }
}

TEST_F(CallbackTest, ExceptionEndsOnlyItsChannel) {
    const auto other = Open("wav", {{Both(0.1, 440)}}, kFlagLoop);
    other->Play();
    for (const int last_call : {1, kManyCalls}) {
        const auto stream = TBassStream::StreamCreate(
            kRate, 2, 0, [last_call, calls = 0](auto&, uint8_t* buffer, int length, auto&) mutable {
                if (++calls == last_call) throw std::runtime_error("no more");
                return Silence(buffer, length);
            });
        stream->Play();
        ASSERT_TRUE(WaitUntil([&] { return stream->IsActive() == kStopped; }));
        EXPECT_THAT(stream->Play(), FailsWith(0, kErrorCallback));
        EXPECT_TRUE(stream->Free());
    }
    EXPECT_NE(other->IsActive(), kStopped);
}

TEST_F(CallbackTest, LockHoldsOffTheFunctionButNotOtherChannels) {
    int calls = 0;  // Guarded by the lock alone.
    const auto stream =
        TBassStream::StreamCreate(kRate, 2, 0, [&](auto&, auto buffer, int length, auto&) {
            ++calls;
            return Silence(buffer, length);
        });
    EXPECT_THAT(stream->Lock(false), FailsWith(0, kErrorNotAvailable));
    stream->Play();
    ASSERT_TRUE(stream->Lock(true));
    calls = 0;
    const auto other = Open("wav", {{Both(0.5, 440)}});
    other->Play();
    ASSERT_TRUE(WaitUntil([&] { return other->IsActive() == kStopped; }));
    std::thread([&] { EXPECT_FALSE(stream->Lock(false)); }).join();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(stream->Lock(false));

    ASSERT_TRUE(WaitUntil([&] { return stream->IsActive() == kPlaying; }));
    stream->Lock(true);
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(stream->Free());
}

/// Gives a few bytes at a time, and can be made to fail.
struct AwkwardStream : platform::TStream {
    explicit AwkwardStream(const std::string& extension)
        : bytes(MakeSoundFile(extension, {{Both(0.5, BinHertz(50)), Both(0.5, BinHertz(90))}})) {}

    size_t Read(void* buffer, size_t count) override {
        if (throws) throw std::runtime_error("broken");
        count = bytes.copy(static_cast<char*>(buffer), std::min<size_t>(count, 333), position);
        position += static_cast<int64_t>(count);
        return count;
    }
    size_t Write(const void*, size_t) override { return 0; }
    int64_t Pos() const override { return position; }
    int64_t Size() const override { return std::ssize(bytes); }
    int64_t Seek(int64_t to) override { return stuck ? position : position = to; }
    void Close() override { ++closings; }

    const std::string bytes;
    int64_t position = 0;
    std::atomic<bool> stuck = false;
    std::atomic<bool> throws = false;
    std::atomic<int> closings = 0;
};

TEST_F(CallbackTest, PlatformStreamIsReadSoughtAndClosedOnce) {
    TBass::Pause();
    for (const char* extension : {"wav", "flac", "mp3", "ogg"}) {
        SCOPED_TRACE(extension);
        const auto source = std::make_shared<AwkwardStream>(extension);
        const auto stream = TBassStream::StreamCreateTStream(source);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->GetLength(), BytesAt(1));
        stream->SetPosition(BytesAt(0.6));
        stream->Play();
        EXPECT_EQ(LoudestBin(*stream), 90);
        EXPECT_EQ(source->closings, 0);
        stream->Free();
        EXPECT_EQ(source->closings, 1);
    }
}

TEST_F(CallbackTest, PlatformStreamThatCannotSeekOrThrowsIsNoticed) {
    const auto source = std::make_shared<AwkwardStream>("wav");
    const auto stream = TBassStream::StreamCreateTStream(source);
    source->stuck = true;
    EXPECT_THAT(stream->SetPosition(BytesAt(0.6)), FailsWith(0, kErrorPosition));
    EXPECT_EQ(stream->GetPosition(), 0);
    source->stuck = false;
    TBass::Pause();
    EXPECT_TRUE(stream->Play());
    EXPECT_EQ(LoudestBin(*stream), 50);

    source->throws = true;
    EXPECT_THAT(stream->Play(true), FailsWith(0, kErrorCallback));
    EXPECT_EQ(stream->IsActive(), kStopped);
    EXPECT_THAT(TBassStream::StreamCreateTStream(source), FailsWith(nullptr, kErrorCallback));
}

TEST_F(CallbackTest, ThreadsSeekReadAndFreeWhileTheMixerRuns) {
    for (const char* extension : {"wav", "flac", "mp3", "ogg", "mod"}) {
        const auto channel = Open(extension, {{Both(1, 440)}, 48000}, kFlagLoop);
        channel->SetSync(kSyncPosition, BytesAt(0.01), std::make_shared<TBassSyncData>());
        channel->Play();
        std::atomic<int> rounds = 0;
        const auto work = [&](int step) {
            int left = 0;
            int right = 0;
            for (int round = 0; channel->Play(); ++round, ++rounds) {
                if (round % step == 0) channel->SetPosition(BytesAt(round % 90 / 100.0));
                if (round % 50 == step) channel->SetFX(kEffectChorus, round);
                channel->SlideAttribute(kAttributePan, round % 2 ? 1.f : -1.f, 10);
                LoudestBin(*channel);
                channel->GetLevel(left, right);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_EQ(TBass::ErrorGetCode(), kErrorHandle);
        };
        const std::jthread first(work, 13);
        const std::jthread second(work, 31);
        EXPECT_TRUE(WaitUntil([&] { return rounds > 150; }));
        EXPECT_TRUE(TBassStream::_create(channel->handle)->Free());
    }
}

}  // namespace
}  // namespace lumora::test

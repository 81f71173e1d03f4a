#include <atomic>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "tests/audio/audio_test.h"

namespace lumora::test {
namespace {

/// The microphone gives a ramp, and silence after it.
class RecordTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        std::iota(ramp_.begin(), ramp_.end(), int16_t{-4000});
        folder_.Write("microphone.raw", std::as_bytes(std::span(ramp_)));
        ASSERT_TRUE(TBassRecord::Init(kDefaultDevice));
    }

    std::vector<int16_t> ramp_ = std::vector<int16_t>(8000);
};

TEST_F(RecordTest, WithoutAFunctionGetDataTakesTheOldestBytes) {
    const auto record = TBassRecord::RecordStart(kRate, 2);
    ASSERT_TRUE(WaitUntil([&] { return record->GetData(nullptr, kDataAvailable) >= 16000; }));
    std::vector<int16_t> taken(ramp_.size());
    EXPECT_EQ(record->GetData(taken.data(), 6000), 6000);
    EXPECT_EQ(record->GetData(&taken[3000], 10000), 10000);
    EXPECT_EQ(taken, ramp_);
    EXPECT_GE(record->GetPosition(), 16000);
    EXPECT_EQ(record->GetInfo()->GetCType(), kTypeRecording);
    EXPECT_THAT(record->SetPosition(0), FailsWith(0, kErrorNotAvailable));

    EXPECT_TRUE(record->Pause());
    EXPECT_THAT(record->GetData(taken.data(), 4), FailsWith(-1, kErrorNotPlaying));
    EXPECT_TRUE(record->Play());
    EXPECT_TRUE(TBassRecord::Free());
    EXPECT_EQ(record->IsActive(), kStopped);
    EXPECT_THAT(TBassRecord::RecordStart(kRate, 2)->handle, FailsWith(0, kErrorNotInitialized));
}

TEST_F(RecordTest, FunctionGetsEverySampleAtTheInputsVolume) {
    ASSERT_TRUE(TBassRecord::SetInput(0, kInputOn, 0.5f));
    std::vector<int16_t> taken;
    const std::weak_ptr record =
        TBassRecord::RecordStart(22050, 1, 0, [&](auto&, const uint8_t* buffer, int length, auto&) {
            const auto* samples = reinterpret_cast<const int16_t*>(buffer);
            taken.insert(taken.end(), samples, samples + length / 2);
            return taken.size() < ramp_.size();
        });
    ASSERT_TRUE(WaitUntil([&] { return record.expired(); }));
    TBassRecord::Free();
    ASSERT_GE(taken.size(), ramp_.size());
    for (size_t i = 0; i < ramp_.size(); ++i) ASSERT_NEAR(taken[i], ramp_[i] / 2.0, 0.5);
}

TEST_F(RecordTest, FunctionCanEndTheRecordingInEveryWay) {
    const std::function<int(TBassRecord&)> endings[] = {
        [](auto&) { return 0; }, [](auto& record) { return record.Stop(); },
        [](auto&) -> int { throw std::runtime_error("enough"); },
        [](auto&) { return TBassRecord::Free(); }};
    for (const auto& ending : endings) {
        std::atomic<int> calls = 0;
        const auto record =
            TBassRecord::RecordStart(kRate, 2, 0, [&](auto& self, auto, int, auto&) {
                ++calls;
                return ending(*self);
            });
        ASSERT_TRUE(WaitUntil([&] { return record.use_count() == 1; }));
        EXPECT_EQ(record->IsActive(), kStopped);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(RecordTest, DeviceHasOneInput) {
    float volume = 0;
    EXPECT_EQ(TBassRecord::GetRecordInfo()->GetInputs(), 1);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the master input, switched off.
    EXPECT_TRUE(TBassRecord::SetInput(kMasterInput, kInputOff, -1));
    EXPECT_EQ(TBassRecord::GetInput(0, volume), kInputOff);
    EXPECT_EQ(volume, 1);
    EXPECT_NE(TBassRecord::GetInputName(0), "");
    EXPECT_THAT(TBassRecord::GetInputName(1), FailsWith("", kErrorArgument));
    EXPECT_THAT(TBassRecord::Init(99), FailsWith(0, kErrorNoDevice));
    EXPECT_THAT(TBassRecord::RecordStart(kRate, 3)->handle, FailsWith(0, kErrorSampleFormat));
}

}  // namespace
}  // namespace lumora::test

// What the sound costs a program: the analysis of one frame, and the memory of a long track.
#include <benchmark/benchmark.h>
#include <kiss_fftr.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "tests/sound_files/sound_files.h"
#include "tests/support/temp_folder.h"

namespace lumora::audio {
namespace {

constexpr int kRate = 44100;
constexpr int kPoints = 4096;
constexpr int kBin = 40;
constexpr int kRequest = kDataFft4096 | kDataFloat | kDataFftNoWindow;
constexpr int kSecondsPerHour = 3600;
constexpr int kSoundSeconds = 10;

const test::Tone kTone{1.0 * kBin * kRate / kPoints, 0.5};
const test::Sound kSound{{{kSoundSeconds, kTone, kTone}}};

struct OpenDevice {
    OpenDevice() { TBass::Init(kDefaultDevice, kRate); }
    ~OpenDevice() { TBass::Free(); }
};

template <typename Action>
double SecondsFor(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that a busy machine slows them alike. Goal: a ratio of at most 1.5.
void GetDataAndLevelAgainstBareFft(benchmark::State& state) {
    const OpenDevice device;
    const std::string file = test::MakeSoundFile("wav", kSound);
    const auto stream = TBassStream::StreamCreateMem(file.data(), std::ssize(file), kFlagLoop);
    if (!stream || !stream->Play()) return state.SkipWithError("cannot play");

    const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(
        kiss_fftr_alloc(kPoints, 0, nullptr, nullptr), std::free);
    const std::vector<float> samples = test::Render(kSound);
    std::array<kiss_fft_cpx, kPoints / 2 + 1> bins{};
    std::array<float, kPoints / 2> magnitudes{};
    int left = 0;
    int right = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double bare = SecondsFor([&] { kiss_fftr(plan.get(), samples.data(), bins.data()); });
        const double ours = SecondsFor([&] {
            stream->GetData(magnitudes.data(), kRequest);
            stream->GetLevel(left, right);
        });
        state.SetIterationTime(ours);
        ratios.push_back(ours / bare);
    }
    if (std::abs(magnitudes[kBin] - kTone.amplitude) > 0.01) state.SkipWithError("wrong spectrum");
    const auto median = ratios.begin() + std::ssize(ratios) / 2;
    std::nth_element(ratios.begin(), median, ratios.end());
    state.counters["ratio"] = *median;
}
BENCHMARK(GetDataAndLevelAgainstBareFft)->UseManualTime()->Unit(benchmark::kMicrosecond);

double ResidentMegabytes() {
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * getpagesize() / (1 << 20);
}

/// MP3 is the format that needs an index, and its frames can simply be repeated.
std::string WriteHourOfMp3(const test::TempFolder& folder) {
    const std::string file = test::MakeSoundFile("mp3", kSound);
    // From the second frame on: the first tells the length.
    const std::string frames = file.substr(file.find(file.substr(0, 2), 2));
    std::ofstream out(folder.PathOf("hour.mp3"), std::ios::binary);
    for (int seconds = 0; seconds < kSecondsPerHour; seconds += kSoundSeconds) out << frames;
    return folder.PathOf("hour.mp3");
}

/// Opens an hour of music and plays from ten places in it. Goal: under 8 MB.
void OpenAndSeekThroughAnHour(benchmark::State& state) {
    constexpr int kSeeks = 10;
    const OpenDevice device;
    const test::TempFolder folder;
    const std::string path = WriteHourOfMp3(folder);
    malloc_trim(0);  // Memory that was freed before would hide the growth.
    const double before = ResidentMegabytes();
    for (auto _ : state) {
        const auto stream = TBassStream::StreamCreateFile(path);
        if (!stream || stream->Bytes2Seconds(stream->GetLength()) < kSecondsPerHour) {
            return state.SkipWithError("not an hour");
        }
        for (int i = 0; i < kSeeks; ++i) {
            stream->SetPosition(stream->GetLength() / kSeeks * i);
            stream->Play();
            stream->Update(0);
        }
        state.counters["added_MB"] = ResidentMegabytes() - before;
    }
}
BENCHMARK(OpenAndSeekThroughAnHour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::audio

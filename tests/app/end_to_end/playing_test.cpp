#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/display/desktop.h"
#include "tests/app/end_to_end/probe.h"
#include "tests/app/end_to_end/running_kelvane.h"
#include "tests/sound_files/sound_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/xdotool.h"

namespace kelvane {
namespace {

using namespace lumora::test;
using Option = RunningKelvane::Option;
using probe::VisibleOverlays;
using testing::ElementsAre;

/// A tone in the middle of a bin, and the bar that it lights: the bin's byte offset is the
/// frequency of the bar's note.
struct Pitch {
    int bin;
    int bar;
};
constexpr Pitch kLow{.bin = 110, .bar = 26};   // 440: A4.
constexpr Pitch kHigh{.bin = 220, .bar = 33};  // 880: A5.

constexpr int kCdRate = 44100;
constexpr int kSmallRate = 8000;  // Keeps long tracks small.

/// Four times as loud on the left as on the right.
Passage PassageOf(const Pitch& pitch, double seconds, int rate) {
    const double hertz = pitch.bin * rate / 4096.0;
    return {seconds, {hertz, 0.5}, {hertz, 0.125}};
}

auto Hears(const Pitch& pitch) {
    return [=](const Frame& frame) {
        return std::abs(probe::LoudestColumn(frame) - pitch.bin) <= 1 &&
               probe::WhiteBars(frame) == std::vector{pitch.bar};
    };
}

auto Has(const VisibleOverlays& overlays) {
    return [=](const Frame& frame) {
        return probe::FillsTheFrame(frame) && probe::Overlays(frame) == overlays;
    };
}

class PlayingTest : public testing::Test {
protected:
    /// Ten minutes: the low tone in the first half and the high one in the second.
    static std::string LongTrack() {
        return MakeSoundFile(
            "wav",
            {{PassageOf(kLow, 300, kSmallRate), PassageOf(kHigh, 300, kSmallRate)}, kSmallRate});
    }

    void Play(const std::string& music_name, const std::string& music) {
        kelvane_.ChooseShader(folder_.Write("Prüf bild.FRAG", probe::kShader));
        kelvane_.ChooseMusic(folder_.Write(music_name, music));
        kelvane_.ChooseSmallMode();
        kelvane_.ClickStart();
        kelvane_.AwaitDisplay();
    }

    void ExpectOrderlyEnd() {
        EXPECT_EQ(kelvane_.process().Wait(), 0);
        EXPECT_EQ(kelvane_.process().errors(), "");
    }

    TempFolder folder_;
    RunningKelvane kelvane_;
};

struct Session {
    const char* format;
    const char* extension;
    bool full_screen;
    bool ends_by_close_box;
};

void PrintTo(const Session& session, std::ostream* stream) {
    *stream << session.format << (session.full_screen ? "_full_screen" : "_windowed");
}

class FormatTest : public PlayingTest, public testing::WithParamInterface<Session> {};

TEST_P(FormatTest, ShowsTheToneOfTheChosenFile) {
    const Session& session = GetParam();
    const auto desktop = lumora::platform::DesktopMode();
    const std::string stem = "Töne für Zoë 音";
    if (session.full_screen) kelvane_.Toggle(Option::kFullScreen);
    Play(stem + '.' + session.extension,
         MakeSoundFile(session.format, {{PassageOf(kLow, 60, kCdRate)}}));

    const std::string music = folder_.PathOf(stem);
    EXPECT_THAT(kelvane_.ConsoleLines(),
                ElementsAre(music + '|' + session.format, "1280x720|5", "1280|720",
                            folder_.PathOf("Prüf bild"), music + '.' + session.format));
    EXPECT_EQ(lumora::platform::DesktopMode().width, session.full_screen ? 1280 : desktop.width);
    EXPECT_TRUE(kelvane_.Shows([](const Frame& frame) {
        const int right = probe::MeterReach(frame, 1);
        return probe::FillsTheFrame(frame) && Hears(kLow)(frame) && right > 0 &&
               std::abs(probe::MeterReach(frame, -1) - 4 * right) <= 6;
    }));

    if (session.ends_by_close_box) {
        CloseFocusedWindow();
    } else {
        Xdotool({"key", "Escape"});
    }
    ExpectOrderlyEnd();
    EXPECT_EQ(lumora::platform::DesktopMode(), desktop);
}

INSTANTIATE_TEST_SUITE_P(Kelvane, FormatTest,
                         testing::Values(Session{"mp3", "MP3", false, false},
                                         Session{"wav", "wav", true, false},
                                         Session{"flac", "Flac", true, true},
                                         Session{"mod", "mod", false, true}));

TEST_F(PlayingTest, FunctionKeysEachToggleTheirOverlay) {
    Play("long.wav", LongTrack());
    VisibleOverlays expected{.strip = true, .bars = true, .circles = true, .meter = true};
    ASSERT_TRUE(kelvane_.Shows(Has(expected)));

    for (const bool shown : {false, true}) {
        Xdotool({"key", "F1"});
        expected.strip = shown;
        ASSERT_TRUE(kelvane_.Shows(Has(expected)));
        Xdotool({"key", "F2"});
        expected.bars = shown;
        ASSERT_TRUE(kelvane_.Shows(Has(expected)));
        Xdotool({"key", "F3"});
        expected.circles = expected.meter = shown;
        ASSERT_TRUE(kelvane_.Shows(Has(expected)));
    }
}

TEST_F(PlayingTest, CheckBoxesSetTheOverlaysAtStart) {
    kelvane_.Toggle(Option::kWaveform);
    kelvane_.Toggle(Option::kVisualizer);
    Play("long.wav", LongTrack());
    EXPECT_TRUE(kelvane_.Shows(Has({.bars = true})));
}

TEST_F(PlayingTest, DigitsAndArrowsMoveThroughTheTrack) {
    Play("long.wav", LongTrack());
    ASSERT_TRUE(kelvane_.Shows(Hears(kLow)));

    const struct {
        const char* action;
        const char* key;
        Pitch pitch;
    } moves[] = {{"key", "0", kHigh},       {"key", "5", kLow},      {"key", "6", kHigh},
                 {"keydown", "Left", kLow}, {"keyup", "Left", kLow}, {"keydown", "Right", kHigh}};
    for (const auto& move : moves) {
        Xdotool({move.action, move.key});
        ASSERT_TRUE(kelvane_.Shows(Hears(move.pitch))) << move.action << ' ' << move.key;
    }
}

TEST_F(PlayingTest, FallsSilentAfterTheEndOfTheTrack) {
    Play("short.wav", MakeSoundFile("wav", {{PassageOf(kLow, 1, kCdRate)}}));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(kelvane_.Shows([](const Frame& frame) {
        return Has({.strip = true, .bars = true, .circles = true})(frame) &&
               probe::LoudestColumn(frame) == -1 && probe::WhiteBars(frame).empty();
    }));
}

TEST_F(PlayingTest, TimeFollowsTheClockAndIncludesTheDialog) {
    using Clock = std::chrono::steady_clock;
    const auto seconds_since = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto dialog_seen = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kelvane_.ChooseShader(folder_.Write("probe.frag", probe::kShader));
    kelvane_.ChooseSmallMode();
    const double in_dialog = seconds_since(dialog_seen);
    kelvane_.ClickStart();
    kelvane_.AwaitDisplay();

    ASSERT_TRUE(kelvane_.Shows(probe::FillsTheFrame));
    const double time = probe::Seconds(kelvane_.Screenshot());
    EXPECT_GE(time, in_dialog - 0.05);
    EXPECT_LE(time, seconds_since(kelvane_.launched()));
}

TEST_F(PlayingTest, EnterStartsTheDefaultsAndTheFieldsAreInert) {
    Xdotool({"key", "Tab"});  // From Start round to the shader's field.
    Xdotool({"type", "nonsense"});
    Xdotool({"key", "shift+Tab", "Return"});
    kelvane_.AwaitDisplay();

    const std::string folder = RunningKelvane::Folder();
    EXPECT_THAT(kelvane_.ConsoleLines(),
                ElementsAre("1920x1080|5", "1920|1080", folder + "/shader/led1",
                            folder + "/music/demo.mp3"));
    Xdotool({"key", "Escape"});
    ExpectOrderlyEnd();
}

TEST_F(PlayingTest, EscapeEndsTheProgramFromTheDialogButOnlyClosesARequester) {
    kelvane_.CancelShaderChoice();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(kelvane_.process().IsRunning());
    Xdotool({"key", "Escape"});
    ExpectOrderlyEnd();
    EXPECT_EQ(kelvane_.process().output(), "");
}

TEST_F(PlayingTest, ClosingTheDialogEndsTheProgram) {
    CloseFocusedWindow();
    ExpectOrderlyEnd();
    EXPECT_EQ(kelvane_.process().output(), "");
}

}  // namespace
}  // namespace kelvane

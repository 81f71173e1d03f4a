#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/display/desktop.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::platform {
namespace {

using test::FocusWindow;
using test::Process;
using test::Xdotool;

constexpr const char* kProgram = SAMPLE_PROGRAM;

bool HasOpenedGraphics(const Process& program) {
    return test::WaitUntil([&] { return !program.output().empty(); });
}

TEST(Program, SignalsEndItInOrderAndRestoreTheMode) {
    const DisplayMode desktop = DesktopMode();
    for (const int signal : {SIGINT, SIGTERM}) {
        Process program({kProgram, "wait"});
        ASSERT_TRUE(HasOpenedGraphics(program));
        EXPECT_EQ(DesktopMode().width, 800);
        program.Signal(signal);
        EXPECT_EQ(program.Wait(), 0) << program.errors();
        EXPECT_EQ(DesktopMode(), desktop);
    }
}

TEST(Program, RunsInItsOwnFolderAndRestoresTheModeAtExit) {
    const DisplayMode desktop = DesktopMode();
    EXPECT_EQ(test::RunCommand({"env", "--chdir=/", kProgram, "exit"}),
              std::filesystem::canonical(kProgram).parent_path());
    EXPECT_EQ(DesktopMode(), desktop);
}

TEST(Program, ReportsAnExceptionAfterLeavingFullScreen) {
    const DisplayMode desktop = DesktopMode();
    Process program({kProgram, "throw"});
    ASSERT_TRUE(test::WaitUntil([&] { return !program.errors().empty(); }));
    EXPECT_EQ(DesktopMode(), desktop);

    FocusWindow("Sample");
    Xdotool({"key", "Return"});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(program.errors(), "100% bröken\n");
}

TEST(Program, SaysSoWhenThereIsNoDisplay) {
    Process unset({"env", "--unset=DISPLAY", kProgram, "wait"});
    EXPECT_EQ(unset.Wait(), 1);
    EXPECT_EQ(unset.errors(), "No display: DISPLAY is not set\n");

    Process wrong({"env", "DISPLAY=nonsense", kProgram, "wait"});
    EXPECT_EQ(wrong.Wait(), 1);
    EXPECT_EQ(wrong.errors(), "No display: cannot connect to \"nonsense\"\n");
}

TEST(FileRequester, FiltersWithoutCaseAndKeepsTheNameIntact) {
    const test::TempFolder folder;
    folder.Write("Song a.txt", "");
    const std::string song = folder.Write("Song für Zoë.MP3", "");

    for (const char* filter : {"wav,mp3", "Music:mp3;txt"}) {
        Process program({kProgram, "request", filter, folder.PathOf("")});
        FocusWindow("Choose");
        // The name is completed from the files on offer, where the text file would come first.
        Xdotool({"key", "End", "S", "Return"});
        EXPECT_EQ(program.Wait(), 0) << program.errors();
        EXPECT_EQ(program.output(), song) << filter;
    }
}

TEST(FileRequester, GivesNothingWhenCancelledOrTerminated) {
    const test::TempFolder folder;
    const std::string song = folder.Write("song.mp3", "");

    for (const bool cancel : {true, false}) {
        Process program({kProgram, "request", "mp3", song});
        FocusWindow("Choose");
        if (cancel) {
            Xdotool({"key", "Escape"});
        } else {
            program.Signal(SIGTERM);
        }
        EXPECT_EQ(program.Wait(), 0) << program.errors();
        EXPECT_EQ(program.output(), "");
    }
}

}  // namespace
}  // namespace lumora::platform

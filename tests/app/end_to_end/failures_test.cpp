#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/display/desktop.h"
#include "tests/app/end_to_end/running_kelvane.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace kelvane {
namespace {

using namespace lumora::test;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

struct BadFile {
    const char* test_name;
    const char* name;
    const char* content;  ///< Null for a file that is deleted after it was chosen.
    const char* reason;   ///< A regular expression.
};

void PrintTo(const BadFile& file, std::ostream* stream) { *stream << file.test_name; }

class BadFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsNamedWithTheReasonAfterLeavingFullScreen) {
    const BadFile& file = GetParam();
    const TempFolder folder;
    const std::string path = folder.Write(file.name, file.content ? file.content : "");
    const auto desktop = lumora::platform::DesktopMode();

    RunningKelvane kelvane;
    if (path.ends_with(".frag")) {
        kelvane.ChooseShader(path);
    } else {
        kelvane.ChooseMusic(path);
    }
    if (!file.content) std::filesystem::remove(path);
    kelvane.ChooseSmallMode();
    kelvane.Toggle(RunningKelvane::Option::kFullScreen);
    kelvane.ClickStart();

    ASSERT_TRUE(WaitUntil([&] { return !kelvane.process().errors().empty(); }));
    EXPECT_EQ(lumora::platform::DesktopMode(), desktop);
    EXPECT_EQ(kelvane.DismissMessage(), 1);
    EXPECT_THAT(kelvane.process().errors(), AllOf(HasSubstr(path), ContainsRegex(file.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Kelvane, BadFileTest,
    testing::Values(BadFile{"MissingShader", "gone.frag", nullptr, "not found"},
                    BadFile{"ShaderThatDoesNotCompile", "typo.frag",
                            "void main() { gl_FragColor = purple; }", "error.*purple"},
                    BadFile{"ShaderThatDoesNotLink", "half.frag",
                            "vec4 paint(); void main() { gl_FragColor = paint(); }",
                            "error.*paint"},
                    BadFile{"MissingMusic", "gone.mp3", nullptr, "cannot be opened"},
                    BadFile{"MusicThatIsText", "notes.mp3", "Do re mi fa so la ti do.",
                            "no sound of a known format"}));

TEST(Failure, NoSoundDevice) {
    RunningKelvane kelvane("SDL_AUDIODRIVER=none");
    kelvane.ClickStart();
    EXPECT_EQ(kelvane.DismissMessage(), 1);
    EXPECT_EQ(kelvane.process().errors(),
              "Can't initialize device : 1\nno sound device can be opened\n");
}

TEST(Failure, NoOpenGl) {
    RunningKelvane kelvane("LIBGL_DRIVERS_PATH=/nowhere");
    kelvane.ClickStart();
    EXPECT_EQ(kelvane.DismissMessage(), 1);
    EXPECT_THAT(kelvane.process().errors(),
                ContainsRegex("Can't open the display at 1920x1080\n.*OpenGL"));
}

TEST(Failure, FullScreenModeThatIsGone) {
    RunningKelvane kelvane;
    kelvane.ChooseSmallMode();
    kelvane.Toggle(RunningKelvane::Option::kFullScreen);
    RunCommand({"xrandr", "--delmode", "screen", "1280x720_60"});
    kelvane.ClickStart();
    EXPECT_EQ(kelvane.DismissMessage(), 1);
    EXPECT_THAT(kelvane.process().errors(),
                ContainsRegex("Can't open the display at 1280x720\n.*mode"));
}

TEST(Failure, NoDisplay) {
    Process kelvane({"env", "--unset=DISPLAY", KELVANE_PROGRAM});
    EXPECT_EQ(kelvane.Wait(), 1);
    EXPECT_EQ(kelvane.errors(), "No display: DISPLAY is not set\n");
}

}  // namespace
}  // namespace kelvane

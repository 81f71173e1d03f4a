#include "tests/app/end_to_end/running_kelvane.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace kelvane {
namespace {

using namespace lumora::test;

// Where the controls lie in the dialog's window.
constexpr int kButtonsX = 335;
constexpr int kShaderButtonY = 66;
constexpr int kMusicButtonY = 116;
constexpr int kModeBoxY = 157;
constexpr int kStartButtonY = 201;
constexpr int kCheckBoxesX = 60;
constexpr int kFirstCheckBoxY = 151;
constexpr int kCheckBoxPitch = 20;
constexpr const char* kShaderTitle = "Select Kelvane Fragment Shader";

std::vector<std::string> CommandLine(const std::string& variable) {
    std::vector<std::string> words = {"env", "--chdir=/", KELVANE_PROGRAM};
    if (!variable.empty()) words.insert(words.end() - 1, variable);
    return words;
}

void Await(const std::string& what, const std::function<bool()>& condition) {
    if (!WaitUntil(condition)) throw std::runtime_error("Waited in vain for " + what);
}

void AwaitRequesterClosed(const std::string& title) {
    Await("the requester to close", [&] { return FindWindow(title).empty(); });
    FocusWindow(RunningKelvane::kTitle);
}

}  // namespace

std::string RunningKelvane::Folder() {
    return std::filesystem::canonical(KELVANE_PROGRAM).parent_path();
}

RunningKelvane::RunningKelvane(const std::string& variable)
    : process_(CommandLine(variable)), dialog_(FocusWindow(kTitle)) {}

void RunningKelvane::ChooseShader(const std::string& path) {
    ChooseFile(kShaderButtonY, kShaderTitle, path);
}

void RunningKelvane::CancelShaderChoice() {
    Click(dialog_, kButtonsX, kShaderButtonY);
    FocusWindow(kShaderTitle);
    Xdotool({"key", "Escape"});
    AwaitRequesterClosed(kShaderTitle);
}

void RunningKelvane::ChooseMusic(const std::string& path) {
    ChooseFile(kMusicButtonY, "Select Music File to visualize", path);
}

void RunningKelvane::ChooseFile(int button_y, const std::string& title, const std::string& path) {
    Click(dialog_, kButtonsX, button_y);
    FocusWindow(title);
    Xdotool({"type", "--delay", "1", path.substr(0, path.rfind('/') + 2)});
    Xdotool({"key", "Return"});
    AwaitRequesterClosed(title);
}

void RunningKelvane::ChooseSmallMode() {
    const auto under_mouse = [] { return Xdotool({"getmouselocation"}); };
    Xdotool(
        {"mousemove", "--window", dialog_, std::to_string(kButtonsX), std::to_string(kModeBoxY)});
    const std::string dialog = under_mouse();
    Xdotool({"click", "1"});
    Await("the list to open", [&] { return under_mouse() != dialog; });
    Xdotool({"key", "Down", "Return"});
    Await("the list to close", [&] { return under_mouse() == dialog; });
}

void RunningKelvane::Toggle(Option option) {
    Click(dialog_, kCheckBoxesX, kFirstCheckBoxY + kCheckBoxPitch * static_cast<int>(option));
    if (option == Option::kFullScreen) full_screen_ = !full_screen_;
}

void RunningKelvane::ClickStart() { Click(dialog_, kButtonsX, kStartButtonY); }

void RunningKelvane::AwaitDisplay() {
    // It prints the two files last, and those are the only lines without a bar.
    Await("the console lines", [&] {
        const std::vector<std::string> lines = ConsoleLines();
        return lines.size() > 2 && lines.end()[-2].find('|') == std::string::npos;
    });
    Await("the display to take the keyboard", [&] {
        display_ = FocusedWindow();
        return !display_.empty() && (display_ != dialog_) == full_screen_;
    });
}

testing::AssertionResult RunningKelvane::Shows(const std::function<bool(const Frame&)>& condition) {
    const bool shown = WaitUntil([&] {
        const Frame frame = Screenshot();
        return frame.width == kWidth && frame.height == kHeight && condition(frame);
    });
    if (shown) return testing::AssertionSuccess();
    const auto picture =
        std::filesystem::absolute("failed_" + std::to_string(process_.id()) + ".png");
    Screenshot().SavePng(picture);
    return testing::AssertionFailure() << "The picture stayed like " << picture;
}

Frame RunningKelvane::Screenshot() const {
    std::istringstream file(
        RunCommand({"import", "-silent", "-window", display_, "-depth", "8", "ppm:-"}));
    Frame frame;
    std::string magic;
    int brightest = 0;
    file >> magic >> frame.width >> frame.height >> brightest;
    const char* bytes = file.view().data() + file.tellg() + 1;
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
    for (Color& pixel : frame.pixels) {
        pixel.red = *bytes++;
        pixel.green = *bytes++;
        pixel.blue = *bytes++;
    }
    return frame;
}

int RunningKelvane::DismissMessage() {
    // The dialog, which has the same title, is gone by the time the error is printed.
    Await("an error", [&] { return process_.errors().find("Can't") != std::string::npos; });
    Await("the message box", [&] {
        const std::string window = FindWindow(kTitle);
        return !window.empty() && window == FocusedWindow();
    });
    Xdotool({"key", "Return"});
    const int exit_code = process_.Wait();
    // A sanitizer's report ends the program with 1 as well.
    EXPECT_EQ(process_.errors().find("Sanitizer"), std::string::npos) << process_.errors();
    return exit_code;
}

std::vector<std::string> RunningKelvane::ConsoleLines() const {
    std::vector<std::string> lines;
    std::istringstream output(process_.output());
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return lines;
}

}  // namespace kelvane

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/frame.h"
#include "tests/support/process.h"

namespace kelvane {

/// The real program, operated with the mouse and the keyboard as a user would.
class RunningKelvane {
public:
    enum class Option { kWaveform, kVisualizer, kAnalyzer, kFullScreen };

    static constexpr const char* kTitle = "Orvistel Shader Kelvane";
    /// The size that `ChooseSmallMode` gives.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    /// The folder that the program lies in.
    static std::string Folder();

    /// Starts it from the root folder, with the `variable` ("NAME=value") if one is given, and
    /// waits for the dialog.
    explicit RunningKelvane(const std::string& variable = "");

    /// The file's name must begin with an ASCII letter that no other file on offer in its folder
    /// begins with: the requester completes the rest.
    void ChooseShader(const std::string& path);
    void ChooseMusic(const std::string& path);
    /// Opens the shader's requester and leaves it with Escape.
    void CancelShaderChoice();
    void ChooseSmallMode();
    void Toggle(Option option);
    void ClickStart();

    /// Waits until the display is open and has the keyboard.
    void AwaitDisplay();

    /// Takes screenshots until one has the small mode's size and fulfils `condition`.
    testing::AssertionResult Shows(
        const std::function<bool(const lumora::test::Frame&)>& condition);
    lumora::test::Frame Screenshot() const;

    /// Waits for the message box, dismisses it, and gives the exit code.
    int DismissMessage();

    std::vector<std::string> ConsoleLines() const;
    lumora::test::Process& process() { return process_; }
    std::chrono::steady_clock::time_point launched() const { return launched_; }

private:
    void ChooseFile(int button_y, const std::string& title, const std::string& path);

    std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
    lumora::test::Process process_;
    std::string dialog_;
    std::string display_;
    bool full_screen_ = false;
};

}  // namespace kelvane

#pragma once

// What all examples share: their command line and the end of a frame.
//
//     cube                                  runs in a window, until Escape
//     cube --full-screen
//     cube --frames 60 --picture cube.png   draws 60 frames at once and saves the last

#include <GL/glew.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/commands/commands.h"
#include "platform/display/desktop.h"

class Example {
public:
    static constexpr int kFramesPerSecond = 60;

    Example(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "--full-screen") {
                const auto desktop = lumora::platform::DesktopMode();
                width = desktop.width;
                height = desktop.height;
                mode = kFullScreen;
            } else if (option == "--frames" && i + 1 < argc) {
                last_frame_ = std::max(1, std::atoi(argv[++i]));
            } else if (option == "--picture" && i + 1 < argc) {
                picture_ = argv[++i];
            } else {
                Fail("Options: --full-screen, --frames COUNT, --picture FILE.png");
            }
        }
    }

    /// Shows what has been drawn and waits for the next frame's turn. False when it is time to end.
    bool NextFrame() {
        using namespace lumora;
        if (glGetError() != GL_NO_ERROR) Fail("OpenGL reports an error");
        const bool last = ++frame_ == last_frame_ || KeyHit(kKeyEscape) || AppTerminate();
        if (last && !picture_.empty()) SavePicture();
        Flip();
        if (last_frame_ == 0) KeepPace();
        return !last;
    }

    /// The time of the frame being drawn. It goes by the count of frames, so every run is the same.
    float seconds() const { return static_cast<float>(frame_) / kFramesPerSecond; }

    // For `OpenGraphics3D`.
    int width = 800;
    int height = 500;
    int mode = kWindow;

private:
    using Clock = std::chrono::steady_clock;

    static constexpr int kFullScreen = 1, kWindow = 2;

    [[noreturn]] static void Fail(const std::string& reason) {
        std::cerr << reason << '\n';
        std::exit(EXIT_FAILURE);
    }

    void KeepPace() {
        constexpr auto kPeriod = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
        due_ = std::max(due_ + kPeriod, Clock::now());
        std::this_thread::sleep_until(due_);
    }

    void SavePicture() const {
        constexpr int kChannels = 3;
        const int columns = lumora::RenderWidth(), rows = lumora::RenderHeight();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(columns) * rows * kChannels);
        lumora::platform::FlushGraphics();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, columns, rows, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        stbi_flip_vertically_on_write(true);
        if (!stbi_write_png(picture_.c_str(), columns, rows, kChannels, pixels.data(), 0)) {
            Fail("Cannot write " + picture_);
        }
    }

    int frame_ = 0;
    int last_frame_ = 0;  ///< 0 for none.
    std::string picture_;
    Clock::time_point due_ = Clock::now();
};

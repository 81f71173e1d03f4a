#include "app/dialog/main_window.h"

#include <optional>
#include <string>

#include "app/dialog/mode_list.h"
#include "engine/commands/commands.h"
#include "platform/display/graphics.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 240;

// Arguments of OpenGraphics3D.
constexpr int kDesktopDepth = 0;
constexpr int kFullScreenMode = 1;
constexpr int kWindowedMode = 2;
constexpr int kEveryBuffer = -1;

Bounds CentredOnDesktop(int width, int height) {
    const Bounds area = DesktopClientArea();
    return {area.x + area.width / 2 - width / 2, area.y + area.height / 2 - height / 2, width,
            height};
}

}  // namespace

MainWindow::MainWindow() : Window(kProgramTitle, CentredOnDesktop(kDialogWidth, kDialogHeight)) {}

MainWindow::~MainWindow() { CloseGraphics(); }

void MainWindow::OpenDisplay(const DisplayMode& mode, bool full_screen, int hertz) {
    if (const std::optional<std::string> failure = StartEngine(mode, full_screen, hertz)) {
        throw DisplayError("Can't open the display at " + ModeKey(mode) + '\n' + *failure);
    }
}

std::optional<std::string> MainWindow::StartEngine(const DisplayMode& mode, bool full_screen,
                                                   int hertz) {
    try {
        if (!full_screen) FillWithCanvas(mode.width, mode.height);
    } catch (const DisplayError& error) {
        return error.what();
    }
    if (lumora::OpenGraphics3D(mode.width, mode.height, kDesktopDepth,
                               full_screen ? kFullScreenMode : kWindowedMode, hertz, kEveryBuffer,
                               canvas_.has_value())) {
        return std::nullopt;
    }
    return lumora::Graphics3DError();
}

void MainWindow::FillWithCanvas(int width, int height) {
    SetShape(CentredOnDesktop(width, height));
    canvas_.emplace(Bounds{0, 0, width, height}, *this);
    canvas_->FollowWindowEdges();
    canvas_->Activate();
    canvas_->MakeCurrent();
}

}  // namespace kelvane

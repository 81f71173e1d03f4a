#include "platform/gui/program.h"

#include <FL/Fl_Window.H>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/display/desktop.h"
#include "platform/display/graphics.h"
#include "platform/gui/message_box.h"
#include "platform/input/terminate_signals.h"

namespace lumora::platform {

int RunProgram(const std::function<int()>& body) {
    const TerminateSignals signals;
    try {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        std::filesystem::current_path(program.parent_path());
        Fl_Window::default_xclass(program.filename().c_str());  // The task bar's name for it.

        const int result = body();
        CloseGraphics();
        return result;
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("An unknown error ended the program");
    }
    return EXIT_FAILURE;
}

void ReportError(const std::string& text) {
    CloseGraphics();
    std::cerr << text << '\n';
    if (HasDisplay()) ShowMessage(text);
}

}  // namespace lumora::platform

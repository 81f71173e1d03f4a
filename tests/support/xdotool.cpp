#include "tests/support/xdotool.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/process.h"
#include "tests/support/wait_until.h"

namespace lumora::test {
namespace {

/// The first word that xdotool prints. A query fails, and gives none, while windows come and go.
std::string Query(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Process process(std::move(arguments));
    process.Wait();
    std::string word;
    std::istringstream(process.output()) >> word;
    return word;
}

/// The window that the window manager holds active. The X server moves the focus first, and the
/// manager acts on a key binding such as Alt+F4 only for the window it has taken note of.
std::string ActiveWindow() { return Query({"getactivewindow"}); }

}  // namespace

std::string Xdotool(std::vector<std::string> arguments) {
    // It can only type letters beyond ASCII in a UTF-8 locale.
    arguments.insert(arguments.begin(), {"env", "LC_ALL=C.UTF-8", "xdotool"});
    return RunCommand(arguments);
}

std::string FindWindow(const std::string& title) {
    return Query({"search", "--onlyvisible", "--name", '^' + title + '$'});
}

std::string FocusedWindow() { return Query({"getwindowfocus"}); }

std::string FocusWindow(const std::string& title) {
    std::string window;
    const bool focused = WaitUntil([&] {
        window = FindWindow(title);
        if (window.empty()) return false;
        if (FocusedWindow() == window && ActiveWindow() == window) return true;
        Query({"windowactivate", window});
        return false;
    });
    if (!focused) throw std::runtime_error("No window \"" + title + "\" took the focus");
    return window;
}

void Click(const std::string& window, int x, int y) {
    Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

void CloseFocusedWindow() {
    const bool settled = WaitUntil([] {
        const std::string focused = FocusedWindow();
        return !focused.empty() && focused == ActiveWindow();
    });
    if (!settled) throw std::runtime_error("The window manager never took note of the focus");
    Xdotool({"key", "alt+F4"});
}

}  // namespace lumora::test

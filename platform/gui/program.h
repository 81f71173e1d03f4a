#pragma once

#include <functional>
#include <string>

namespace lumora::platform {

/// The start-up of a program: `int main() { return RunProgram(Body); }`. No library calls it.
///
/// Moves to the program's own folder, has SIGINT and SIGTERM count as the request to terminate,
/// runs `body` and closes the graphics. Gives the result of `body`; if that throws, reports the
/// exception as `ReportError` does and gives 1.
int RunProgram(const std::function<int()>& body);

/// Closes the graphics, so that nothing covers the message, then writes `text` to standard error
/// and, where there is a display, shows it in a message box.
void ReportError(const std::string& text);

}  // namespace lumora::platform

#pragma once

#include <functional>
#include <string>

namespace lumora::test {

/// Runs `action` and gives what it wrote to standard output, through streams or through stdio.
std::string CaptureStdout(const std::function<void()>& action);

/// The same for standard error.
std::string CaptureStderr(const std::function<void()>& action);

}  // namespace lumora::test

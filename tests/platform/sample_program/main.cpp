// A program on the start-up routine, for what can only be seen from outside a process.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/graphics.h"
#include "platform/gui/file_requester.h"
#include "platform/gui/program.h"
#include "platform/input/events.h"

namespace lumora::platform {
namespace {

int Run(const std::vector<std::string>& arguments) {
    SetAppTitle("Sample");
    const std::string& job = arguments.at(0);
    if (job == "request") {
        std::cout << RequestFile("Choose", arguments.at(1), false, arguments.at(2));
        return 0;
    }

    OpenGraphics({.width = 800, .height = 600, .depth = 32});
    std::cout << std::filesystem::current_path().string() << std::flush;
    if (job == "throw") throw std::runtime_error("100% bröken");
    if (job == "exit") std::exit(0);
    while (!WaitEvent().IsQuit()) continue;
    return 0;
}

}  // namespace
}  // namespace lumora::platform

int main(int count, char** arguments) {
    return lumora::platform::RunProgram([&] {
        return lumora::platform::Run({arguments + 1, arguments + count});
    });
}

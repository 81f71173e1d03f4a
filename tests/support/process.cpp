#include "tests/support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "tests/support/wait_until.h"

namespace lumora::test {
namespace {

constexpr int kSignalExitBase = 128;

}  // namespace

Process::Process(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::string output_path = folder_.Write("output", "");
    const std::string errors_path = folder_.Write("errors", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors_path.c_str(), O_WRONLY, 0);
    const int error = posix_spawnp(&id_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
}

Process::~Process() {
    if (!IsRunning()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::IsRunning() {
    int status = 0;
    if (!exit_code_ && waitpid(id_, &status, WNOHANG) == id_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return !exit_code_;
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(id_, signal);
}

int Process::Wait() {
    if (!WaitUntil([this] { return !IsRunning(); })) {
        throw std::runtime_error("The program did not end. " + errors());
    }
    return *exit_code_;
}

std::string RunCommand(const std::vector<std::string>& arguments) {
    Process process(arguments);
    if (process.Wait() != 0)
        throw std::runtime_error(arguments[0] + " failed. " + process.errors());
    return process.output();
}

}  // namespace lumora::test

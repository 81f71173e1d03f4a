#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lumora::test {

/// A running program whose output is collected. It is killed if it outlives this object.
class Process {
public:
    /// The first of `arguments` is looked up in PATH. No shell is involved; to change the
    /// environment or the working directory, start the program through `env`.
    explicit Process(std::vector<std::string> arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    bool IsRunning();
    void Signal(int signal);

    /// Waits for the end and gives the exit code, or 128 plus the signal that caused it.
    /// Throws when the program does not end.
    int Wait();

    /// What it has written so far.
    std::string output() const { return folder_.Read("output"); }
    std::string errors() const { return folder_.Read("errors"); }

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exit_code_;
};

/// Runs a program to its end and gives its standard output. Throws unless it succeeds.
std::string RunCommand(const std::vector<std::string>& arguments);

}  // namespace lumora::test

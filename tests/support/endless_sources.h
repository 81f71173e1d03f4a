#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lumora::test {

/// Files that a whole read of would never end or pass the readers' bound, named with one
/// extension in a temporary folder: a link to /dev/zero, a pipe that a thread fills for as long as
/// this lives, and a sparse regular file one byte past the bound. /dev/zero itself comes first.
class EndlessSources {
public:
    explicit EndlessSources(std::string_view extension);
    ~EndlessSources();
    EndlessSources(const EndlessSources&) = delete;
    EndlessSources& operator=(const EndlessSources&) = delete;

    const std::vector<std::string>& paths() const { return paths_; }

private:
    TempFolder folder_;
    std::vector<std::string> paths_;
    /// Holds the pipe open for reading, so that it takes the writer's bytes with no reader of its
    /// own and the writer never meets a closed pipe.
    int pipe_keeper_ = -1;
    int pipe_writer_ = -1;
    std::jthread writer_;
};

}  // namespace lumora::test

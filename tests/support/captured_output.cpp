#include "tests/support/captured_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/temp_folder.h"

namespace lumora::test {
namespace {

/// Sends a standard stream to a file for as long as it lives.
class Redirection {
public:
    Redirection(std::FILE* stream, const std::string& path)
        : stream_(stream), saved_(dup(fileno(stream))) {
        PointAt(creat(path.c_str(), S_IRUSR | S_IWUSR));
    }
    ~Redirection() { PointAt(saved_); }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    void PointAt(int descriptor) {
        std::fflush(stream_);
        dup2(descriptor, fileno(stream_));
        close(descriptor);
    }

    std::FILE* stream_;
    int saved_;
};

std::string Capture(std::FILE* stream, const std::function<void()>& action) {
    const TempFolder folder;
    {
        const Redirection redirection(stream, folder.PathOf("output"));
        action();
    }
    return folder.Read("output");
}

}  // namespace

std::string CaptureStdout(const std::function<void()>& action) { return Capture(stdout, action); }

std::string CaptureStderr(const std::function<void()>& action) { return Capture(stderr, action); }

}  // namespace lumora::test

#include "tests/support/endless_sources.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/io/file_stream.h"

namespace lumora::test {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr std::size_t kChunk = 4096;

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Writes zeros into `pipe` until asked to stop, waiting while it is full.
void FillForever(const std::stop_token& stop, int pipe) {
    const std::array<char, kChunk> zeros{};
    while (!stop.stop_requested()) {
        if (write(pipe, zeros.data(), zeros.size()) >= 0 || errno != EAGAIN) continue;
        pollfd ready{.fd = pipe, .events = POLLOUT, .revents = 0};
        poll(&ready, 1, kPollMilliseconds);
    }
}

}  // namespace

EndlessSources::EndlessSources(std::string_view extension) {
    const std::string suffix = "." + std::string(extension);
    const std::string zero = folder_.PathOf("zero" + suffix);
    std::filesystem::create_symlink("/dev/zero", zero);

    const std::string pipe = folder_.PathOf("pipe" + suffix);
    if (mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) != 0) Fail(pipe);
    pipe_keeper_ = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    pipe_writer_ = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe_keeper_ < 0 || pipe_writer_ < 0) Fail(pipe);
    writer_ = std::jthread(FillForever, pipe_writer_);

    const std::string huge = folder_.Write("huge" + suffix, "");
    std::filesystem::resize_file(huge, platform::kLargestReadFile + 1);

    paths_ = {"/dev/zero", zero, pipe, huge};
}

EndlessSources::~EndlessSources() {
    writer_.request_stop();
    writer_.join();
    if (pipe_writer_ >= 0) close(pipe_writer_);
    if (pipe_keeper_ >= 0) close(pipe_keeper_);
}

}  // namespace lumora::test

#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace lumora::test {

/// Gives every client on the loopback address the same answer, one client after the other.
class LoopbackServer {
public:
    /// After `sent_at_once` bytes of the answer, the rest waits for `SendRest`.
    explicit LoopbackServer(std::string answer, size_t sent_at_once = std::string::npos);
    ~LoopbackServer();

    void SendRest() { holding_ = false; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/sound"; }

    /// A successful answer that announces its length.
    static std::string Answer(const std::string& body);

private:
    void Serve(int client);

    const std::string answer_;
    const size_t sent_at_once_;
    const int listener_;
    int port_ = 0;
    std::atomic<bool> holding_ = true;
    std::thread thread_;
};

}  // namespace lumora::test

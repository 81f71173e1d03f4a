#include "tests/audio/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "tests/support/wait_until.h"

namespace lumora::test {

LoopbackServer::LoopbackServer(std::string answer, size_t sent_at_once)
    : answer_(std::move(answer)),
      sent_at_once_(std::min(sent_at_once, answer_.size())),
      listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
            Serve(client);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    SendRest();
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Answer(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void LoopbackServer::Serve(int client) {
    std::array<char, 4096> request;
    if (recv(client, request.data(), request.size(), 0) <= 0) return;
    send(client, answer_.data(), sent_at_once_, MSG_NOSIGNAL);
    if (sent_at_once_ < answer_.size() && WaitUntil([this] { return !holding_; })) {
        send(client, &answer_[sent_at_once_], answer_.size() - sent_at_once_, MSG_NOSIGNAL);
    }
}

}  // namespace lumora::test

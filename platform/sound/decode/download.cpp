#include "platform/sound/decode/download.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/sound/library_handle.h"
#include "platform/sound/pcm.h"
#include "platform/sound/settings.h"

namespace lumora::platform::sound {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 100;
constexpr size_t kDeliveryBytes = size_t{16} * 1024;

Error ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return kErrorFileFormat;  // An empty file.
        case CURLE_UNSUPPORTED_PROTOCOL: return kErrorProtocol;
        case CURLE_OPERATION_TIMEDOUT: return kErrorTimeout;
        default: return kErrorFileOpen;
    }
}

class Download final : public ByteSource {
public:
    explicit Download(DownloadFunction function) : function_(std::move(function)) {}

    ~Download() override {
        Cancel();
        if (thread_.joinable()) thread_.join();
        curl_multi_remove_handle(transfers_.get(), request_.get());
    }

    Error Start(const std::string& url, int64_t offset) {
        if (!file_ || !request_ || !transfers_) return kErrorMemory;
        if (!Configure(url, offset)) return kErrorFileOpen;
        thread_ = std::thread([this] { Finish(Transfer()); });
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return received_ > 0 || result_; });
        return received_ > 0 ? kOk : ErrorOf(*result_);
    }

    size_t ReadAt(int64_t offset, std::span<std::byte> buffer) override {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return received_ - offset >= std::ssize(buffer) || result_; });
        if (offset >= received_ || std::fseek(file_.get(), offset, SEEK_SET) != 0) return 0;
        return std::fread(buffer.data(), 1, buffer.size(), file_.get());
    }

    std::optional<int64_t> Size() const override {
        const std::lock_guard lock(mutex_);
        return result_ ? received_ : announced_size_;
    }

    int64_t Available() const override {
        const std::lock_guard lock(mutex_);
        return received_;
    }

    bool IsArriving() const override {
        const std::lock_guard lock(mutex_);
        return !result_;
    }

    void Cancel() override {
        cancelled_ = true;
        curl_multi_wakeup(transfers_.get());
    }

    void Service() override {
        if (!function_) return;
        std::array<std::byte, kDeliveryBytes> buffer;
        for (const int64_t end = Available(); delivered_ < end && !cancelled_;) {
            const size_t wanted = std::min<size_t>(buffer.size(), end - delivered_);
            const auto count =
                static_cast<int>(ReadAt(delivered_, std::span(buffer).first(wanted)));
            if (count == 0) return;
            delivered_ += count;
            function_(buffer.data(), count);
        }
    }

private:
    bool Configure(const std::string& url, int64_t offset) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(request_.get(), option, value) == CURLE_OK;
        };
        return set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMaxRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{offset}) &&
               set(CURLOPT_WRITEFUNCTION, &Download::Receive) && set(CURLOPT_WRITEDATA, this) &&
               curl_multi_add_handle(transfers_.get(), request_.get()) == CURLM_OK;
    }

    CURLcode Transfer() {
        const std::chrono::milliseconds patience(Settings::net_timeout());
        last_arrival_ = Clock::now();
        while (!cancelled_) {
            int count = 0;
            if (curl_multi_perform(transfers_.get(), &count) != CURLM_OK) return CURLE_RECV_ERROR;
            if (const CURLMsg* done = curl_multi_info_read(transfers_.get(), &count)) {
                return done->data.result;
            }
            if (Clock::now() - last_arrival_ > patience) return CURLE_OPERATION_TIMEDOUT;
            curl_multi_poll(transfers_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* download) {
        auto& self = *static_cast<Download*>(download);
        self.last_arrival_ = Clock::now();
        curl_off_t size = -1;
        curl_easy_getinfo(self.request_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);

        const std::lock_guard lock(self.mutex_);
        if (size >= 0) self.announced_size_ = size;
        if (std::fseek(self.file_.get(), 0, SEEK_END) != 0) return 0;
        const size_t written = std::fwrite(bytes, 1, count, self.file_.get());
        self.received_ += static_cast<int64_t>(written);
        self.arrived_.notify_all();
        return written;
    }

    void Finish(CURLcode result) {
        const std::lock_guard lock(mutex_);
        result_ = result;
        arrived_.notify_all();
    }

    const DownloadFunction function_;
    int64_t delivered_ = 0;

    const LibraryHandle<CURL, curl_easy_cleanup> request_{curl_easy_init()};
    const LibraryHandle<CURLM, curl_multi_cleanup> transfers_{curl_multi_init()};
    Clock::time_point last_arrival_;
    std::atomic<bool> cancelled_ = false;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    const LibraryHandle<std::FILE, std::fclose> file_{std::tmpfile()};
    int64_t received_ = 0;
    std::optional<int64_t> announced_size_;
    std::optional<CURLcode> result_;  // Set when the transfer is over.
};

}  // namespace

OpenedBytes OpenUrlBytes(const std::string& url, int64_t offset, DownloadFunction function) {
    static const CURLcode library_state = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (library_state != CURLE_OK) return kErrorFileOpen;
    if (offset < 0) return kErrorArgument;
    const auto download = std::make_shared<Download>(std::move(function));
    if (const Error error = download->Start(url, offset)) return error;
    return download;
}

}  // namespace lumora::platform::sound

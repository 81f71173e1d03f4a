#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/sound/pcm.h"
#include "platform/sound/records.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// What playing and recording have in common. Any thread may call any operation.
class Channel : public Resource {
public:
    Channel(int owner, int device, Format format)
        : Resource(owner), device_(device), format_(format) {}

    virtual Error Play(bool restart) = 0;
    virtual Error Pause() = 0;
    virtual Error Stop() = 0;
    virtual ChannelState State() const = 0;
    virtual Result<int64_t> Position(int mode) const = 0;
    virtual ChannelInfo Info() const = 0;

    /// Answers one of the `kData` requests and returns the bytes written. Allocates nothing.
    virtual Result<int> Data(void* buffer, int request) = 0;

    /// The peaks of 20 ms: the left in bits 0-15, the right in bits 16-31. Allocates nothing.
    virtual Result<int> Level() const = 0;

    /// While a thread holds the lock, no callback runs and no other thread can start, move or free
    /// the channel. Locks nest; only the thread that locked can unlock.
    void Lock();
    Error Unlock();

    Result<double> BytesToSeconds(int64_t bytes) const;
    Result<int64_t> SecondsToBytes(double seconds) const;

    int device() const { return device_; }
    const Format& format() const { return format_; }

    void Service() final;
    void Close() final;

protected:
    /// Runs `action`, which returns an `Error` and may reach the caller's code, with the source to
    /// itself. That code may throw, which ends the channel, or free the channel.
    template <typename Action>
    Error UseSource(Action action) {
        const std::lock_guard lock(source_mutex_);
        if (closed_) return kErrorHandle;
        if (failed_) return kErrorCallback;
        if (source_in_use_) return kErrorBusy;
        source_in_use_ = true;
        Error error = kErrorCallback;
        try {
            error = action();
        } catch (...) {
            failed_ = true;
            Abort();
        }
        source_in_use_ = false;
        if (closed_) ReleaseSource();
        return error;
    }

    bool closed() const { return closed_; }

    /// The regular work on the source: decoding ahead, or handing over what was recorded.
    virtual void ServiceSource() = 0;

    /// Ends the channel after an exception in the caller's code.
    virtual void Abort() = 0;

    /// The first half of closing: parts from the device, while the source may still be in use.
    virtual void Disconnect() = 0;

    /// The second half: lets go of the source and the caller's functions, now that none is running.
    virtual void ReleaseSource() = 0;

private:
    const int device_;
    const Format format_;
    std::atomic<bool> closed_ = false;
    std::atomic<std::thread::id> locking_thread_;

    std::recursive_mutex source_mutex_;  // Guards the members below, and the source.
    int lock_count_ = 0;
    bool source_in_use_ = false;
    bool failed_ = false;
};

}  // namespace lumora::platform::sound

#include "platform/sound/channel.h"

#include <cmath>

namespace lumora::platform::sound {

void Channel::Lock() {
    source_mutex_.lock();
    ++lock_count_;
    locking_thread_ = std::this_thread::get_id();
    if (closed_) Unlock();  // The handle is gone, so the caller could not.
}

Error Channel::Unlock() {
    if (locking_thread_ != std::this_thread::get_id()) return kErrorNotAvailable;
    if (--lock_count_ == 0) locking_thread_ = std::thread::id();
    source_mutex_.unlock();
    return kOk;
}

Result<double> Channel::BytesToSeconds(int64_t bytes) const {
    if (bytes < 0) return kErrorPosition;
    return static_cast<double>(bytes) / format_.FrameBytes() / format_.rate;
}

Result<int64_t> Channel::SecondsToBytes(double seconds) const {
    constexpr double kMaxFrames = 1e18;
    const double frames = seconds * format_.rate;
    if (!(frames >= 0 && frames <= kMaxFrames)) return kErrorPosition;
    return std::llround(frames) * format_.FrameBytes();
}

void Channel::Service() {
    // A locked channel must not hold up the others.
    const std::unique_lock lock(source_mutex_, std::try_to_lock);
    if (!lock) return;
    if (failed_ && !closed_) return Abort();  // Another thread may have started it meanwhile.
    UseSource([this] {
        ServiceSource();
        return kOk;
    });
}

void Channel::Close() {
    closed_ = true;
    Disconnect();
    const std::lock_guard lock(source_mutex_);
    while (lock_count_ > 0) Unlock();
    if (!source_in_use_) ReleaseSource();
}

}  // namespace lumora::platform::sound

#pragma once

#include <atomic>
#include <memory>

#include "audio/vocabulary.h"

namespace lumora::audio {

/// A flag that the mixer raises when an event is heard, for the program to poll.
/// See `TBassChannel::SetSync`.
class TBassSyncData {
public:
    struct Record {
        int handle = 0;  ///< Of the sync that was set last; 0 if that failed.
    };

    /// 1 once for each time the flag was found raised; `channel` and `data` are valid then.
    int isSet() { return set.exchange(0) != 0; }

    const std::unique_ptr<Record> dataPtr = std::make_unique<Record>();
    std::atomic<int> channel = 0;
    std::atomic<int> data = 0;
    std::atomic<int> set = 0;
    UserData user;

private:
    friend class TBassChannel;

    void Signal(int source) {
        channel = source;
        data = 0;  // Neither type of sync has more to tell.
        set = 1;   // Last, so that whoever sees it sees the others.
    }
};

}  // namespace lumora::audio

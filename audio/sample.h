#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/channel.h"
#include "audio/info.h"

namespace lumora::audio {

/// A sound that is held in memory as 16-bit frames and can play on up to `max` channels at once.
/// The only flag is `kFlagLoop`. Each `Sample...` function makes an object and calls the method
/// below it; all give null on failure.
class TBassSample : public std::enable_shared_from_this<TBassSample> {
public:
    /// Null for 0.
    static std::shared_ptr<TBassSample> _create(int handle);

    /// `length` bytes of silence, to be filled by `SetData`. The result is always a new object.
    static std::shared_ptr<TBassSample> SampleCreate(int length, int freq, int chans, int max,
                                                     int flags = 0);
    std::shared_ptr<TBassSample> Create(int length, int freq, int chans, int max, int flags = 0);

    /// `path` is UTF-8; a `length` of 0 reaches to the end.
    static std::shared_ptr<TBassSample> SampleFileLoad(const std::string& path, int64_t offset,
                                                       int length, int max, int flags = 0);
    std::shared_ptr<TBassSample> FileLoad(const std::string& path, int64_t offset, int length,
                                          int max, int flags = 0);

    static std::shared_ptr<TBassSample> SampleMemLoad(const void* memory, int length, int max,
                                                      int flags = 0);
    std::shared_ptr<TBassSample> MemLoad(const void* memory, int length, int max, int flags = 0);

    /// Frees its channels too.
    int Free();

    /// A channel that is ready to play, or null if all are in use. Unless `onlynew` is set, it may
    /// be one that has played and stopped.
    std::shared_ptr<TBassChannel> GetChannel(int onlynew = 0);

    /// Stops all its channels.
    int Stop();

    std::shared_ptr<TBassSampleInfo> GetInfo();

    /// Holds for the channels that are handed out from now on.
    int SetInfo(const std::shared_ptr<TBassSampleInfo>& info);

    /// The buffer holds the whole sample.
    int GetData(void* buffer);
    int SetData(const void* buffer);

    /// Always empty: keep what `GetChannel` gives.
    std::vector<std::shared_ptr<TBassChannel>> GetChannels();

    int handle = 0;
};

}  // namespace lumora::audio

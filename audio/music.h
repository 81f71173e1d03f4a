#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "audio/channel.h"

namespace lumora::audio {

/// Tracker music, rendered in stereo at `freq` (0 for the device's rate). The flags are
/// `kFlagLoop`, `kFlagMusicRamps` and `kFlagMusicPrescan`. Each `Music...Load` function makes an
/// object and calls its `...Load` method; all give null on failure.
class TBassMusic : public TBassChannel {
public:
    /// `path` is UTF-8; a `length` of 0 reaches to the end.
    static std::shared_ptr<TBassMusic> MusicFileLoad(const std::string& path, int64_t offset = 0,
                                                     int length = 0, int flags = 0, int freq = 0);
    std::shared_ptr<TBassMusic> FileLoad(const std::string& path, int64_t offset = 0,
                                         int length = 0, int flags = 0, int freq = 0);

    /// The memory is not needed afterwards.
    static std::shared_ptr<TBassMusic> MusicMemLoad(const void* memory, int length, int flags = 0,
                                                    int freq = 0);
    std::shared_ptr<TBassMusic> MemLoad(const void* memory, int length, int flags = 0,
                                        int freq = 0);

    int Free();
};

}  // namespace lumora::audio

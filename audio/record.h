#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/channel.h"
#include "audio/info.h"
#include "audio/vocabulary.h"

namespace lumora::audio {

/// A channel that records 16-bit frames, and the capture devices. Several of those can be open; the
/// static functions act on the current one.
class TBassRecord : public TBassChannel {
public:
    /// Runs on the service thread. A result of 0, or an exception, ends the recording.
    using Callback = std::function<int(const std::shared_ptr<TBassRecord>& record, uint8_t* buffer,
                                       int length, const UserData& user)>;

    /// Without `proc`, `GetData` takes the oldest recorded bytes; five seconds are kept. `flags`
    /// must be 0. On failure these give an object whose `handle` is 0. The object lives at least as
    /// long as its handle can call back.
    static std::shared_ptr<TBassRecord> RecordStart(int freq, int chans, int flags = 0,
                                                    Callback proc = nullptr,
                                                    UserData user = nullptr);
    std::shared_ptr<TBassRecord> Start(int freq, int chans, int flags = 0, Callback proc = nullptr,
                                       UserData user = nullptr);

    /// Closes the current device and ends its recordings.
    static int Free();
    static int GetRecordDevice();
    static int Init(int device);
    static int SetDevice(int device);

    /// `flags` is `kInputOn`, `kInputOff` or 0; a negative volume is left as it is.
    static int SetInput(int input, int flags, float volume);

    /// Returns `kInputOn` or `kInputOff`; -1 on failure.
    static int GetInput(int input, float& volume);

    /// Empty if there is no such input.
    static std::string GetInputName(int input);
    static std::shared_ptr<TBassRecordInfo> GetRecordInfo();

    Callback callback;
    UserData userData;

private:
    /// What the sound layer calls.
    bool _proc(void* buffer, int length);
};

}  // namespace lumora::audio

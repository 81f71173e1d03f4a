#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/channel.h"
#include "audio/vocabulary.h"
#include "platform/io/stream.h"

namespace lumora::audio {

/// A channel that is decoded as it plays: MP3, WAV, FLAC or Ogg, or sound that the caller computes.
///
/// Each `StreamCreate...` function makes an object and calls its `Create...` method. The only flag
/// is `kFlagLoop`. The object lives at least as long as its handle can call back. Callbacks run on
/// the service thread, or inside a call that needs sound at once, such as `Play`. They may free the
/// stream; an exception ends it.
class TBassStream : public TBassChannel {
public:
    /// Writes up to `length` bytes of 16-bit frames and returns how many, plus `kStreamEnd` if they
    /// are the last.
    using Callback = std::function<int(const std::shared_ptr<TBassStream>& stream, uint8_t* buffer,
                                       int length, const UserData& user)>;

    /// Receives the bytes of the file, in order.
    using DownloadCallback = std::function<void(uint8_t* buffer, int length, const UserData& user)>;

    /// Null for 0.
    static std::shared_ptr<TBassStream> _create(int handle);

    /// On failure these give an object whose `handle` is 0.
    static std::shared_ptr<TBassStream> StreamCreate(int freq, int chans, int flags, Callback proc,
                                                     UserData user = nullptr);
    std::shared_ptr<TBassStream> Create(int freq, int chans, int flags, Callback proc,
                                        UserData user = nullptr);

    /// `path` is UTF-8; a `length` of 0 reaches to the end. Null on failure, also for tracker
    /// music.
    static std::shared_ptr<TBassStream> StreamCreateFile(const std::string& path, int offset = 0,
                                                         int length = 0, int flags = 0);
    std::shared_ptr<TBassStream> CreateFile(const std::string& path, int64_t offset = 0,
                                            int64_t length = 0, int flags = 0);

    /// The memory is copied. Null on failure.
    static std::shared_ptr<TBassStream> StreamCreateMem(const void* memory, int64_t length,
                                                        int flags = 0);
    std::shared_ptr<TBassStream> CreateMem(const void* memory, int64_t length, int flags = 0);

    /// Always null: `CreateTStream` is the way to read from a source of one's own.
    static std::shared_ptr<TBassStream> StreamCreateFileUser();
    std::shared_ptr<TBassStream> CreateFileUser();

    /// http or https; `proc` may be empty. On failure these give an object whose `handle` is 0.
    static std::shared_ptr<TBassStream> StreamCreateURL(const std::string& url, int offset = 0,
                                                        int flags = 0,
                                                        DownloadCallback proc = nullptr,
                                                        UserData user = nullptr);
    std::shared_ptr<TBassStream> CreateURL(const std::string& url, int offset = 0, int flags = 0,
                                           DownloadCallback proc = nullptr,
                                           UserData user = nullptr);

    /// Reads `stream` from its start, and closes it when the channel is freed or cannot be made.
    /// `system` is `kReadDirect` or `kReadBuffered`. Null on failure.
    static std::shared_ptr<TBassStream> StreamCreateTStream(
        std::shared_ptr<platform::TStream> stream, int system = kReadDirect, int flags = 0);
    std::shared_ptr<TBassStream> CreateTStream(std::shared_ptr<platform::TStream> stream,
                                               int system = kReadDirect, int flags = 0);

    /// `mode` is one of the `kFile` constants.
    int64_t GetFilePosition(int mode);

    /// These do nothing: a stream fetches its sound itself.
    void PutData(const void* buffer, int length);
    void PutFileData(const void* buffer, int length);

    /// Once it has returned, no callback runs on another thread.
    int Free();

    std::shared_ptr<platform::TStream> _stream;
    Callback callback;
    UserData userData;
    DownloadCallback dlcallback;

private:
    std::shared_ptr<TBassStream> SelfOrNull(Error error);

    // What the sound layer calls.
    int _streamcallback(void* buffer, int length);
    void _dlstreamcallback(void* buffer, int length);
    void _fileCloseProc();
    int64_t _fileLenProc();
    int _fileReadProc(void* buffer, int length);
    bool _fileSeekProc(int64_t offset);
};

}  // namespace lumora::audio

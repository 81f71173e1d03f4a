#include "audio/stream.h"

#include <utility>

#include "audio/call.h"
#include "platform/sound/decode/download.h"
#include "platform/sound/open.h"
#include "platform/sound/playback.h"

namespace lumora::audio {

using Stream = std::shared_ptr<TBassStream>;

Stream TBassStream::_create(int handle) { return Wrap<TBassStream>(handle); }

Stream TBassStream::StreamCreate(int freq, int chans, int flags, Callback proc, UserData user) {
    return std::make_shared<TBassStream>()->Create(freq, chans, flags, std::move(proc),
                                                   std::move(user));
}

Stream TBassStream::Create(int freq, int chans, int flags, Callback proc, UserData user) {
    callback = std::move(proc);
    userData = std::move(user);
    Stream self = Self<TBassStream>();
    sound::StreamFunction function;
    if (callback) function = std::bind_front(&TBassStream::_streamcallback, self);
    Report(sound::OpenFunctionStream({freq, chans}, std::move(function), flags, handle));
    return self;
}

Stream TBassStream::StreamCreateFile(const std::string& path, int offset, int length, int flags) {
    return std::make_shared<TBassStream>()->CreateFile(path, offset, length, flags);
}

Stream TBassStream::CreateFile(const std::string& path, int64_t offset, int64_t length, int flags) {
    return SelfOrNull(
        sound::OpenStream(sound::OpenFileBytes(path, offset, length), path, flags, handle));
}

Stream TBassStream::StreamCreateMem(const void* memory, int64_t length, int flags) {
    return std::make_shared<TBassStream>()->CreateMem(memory, length, flags);
}

Stream TBassStream::CreateMem(const void* memory, int64_t length, int flags) {
    return SelfOrNull(sound::OpenStream(sound::CopyMemoryBytes(memory, length), "", flags, handle));
}

Stream TBassStream::StreamCreateFileUser() {
    return std::make_shared<TBassStream>()->CreateFileUser();
}

Stream TBassStream::CreateFileUser() { return SelfOrNull(kErrorNotAvailable); }

Stream TBassStream::StreamCreateURL(const std::string& url, int offset, int flags,
                                    DownloadCallback proc, UserData user) {
    return std::make_shared<TBassStream>()->CreateURL(url, offset, flags, std::move(proc),
                                                      std::move(user));
}

Stream TBassStream::CreateURL(const std::string& url, int offset, int flags, DownloadCallback proc,
                              UserData user) {
    userData = std::move(user);
    Stream self = Self<TBassStream>();
    sound::DownloadFunction function;
    if (proc) {
        dlcallback = std::move(proc);
        function = std::bind_front(&TBassStream::_dlstreamcallback, self);
    }
    Report(sound::OpenStream(sound::OpenUrlBytes(url, offset, std::move(function)), url, flags,
                             handle));
    return self;
}

Stream TBassStream::StreamCreateTStream(std::shared_ptr<platform::TStream> stream, int system,
                                        int flags) {
    return std::make_shared<TBassStream>()->CreateTStream(std::move(stream), system, flags);
}

Stream TBassStream::CreateTStream(std::shared_ptr<platform::TStream> stream, int system,
                                  int flags) {
    _stream = std::move(stream);
    if (!_stream) return SelfOrNull(kErrorArgument);
    const Stream self = Self<TBassStream>();
    auto bytes = sound::OpenFunctionBytes({std::bind_front(&TBassStream::_fileCloseProc, self),
                                           std::bind_front(&TBassStream::_fileLenProc, self),
                                           std::bind_front(&TBassStream::_fileReadProc, self),
                                           std::bind_front(&TBassStream::_fileSeekProc, self)});
    if (system != kReadDirect && system != kReadBuffered) bytes = kErrorArgument;
    return SelfOrNull(sound::OpenStream(std::move(bytes), "", flags, handle));
}

int64_t TBassStream::GetFilePosition(int mode) {
    return Ask(Find<sound::Playback>(handle), int64_t{-1},
               [&](sound::Playback& channel) { return channel.FilePosition(mode); });
}

void TBassStream::PutData(const void*, int) {}

void TBassStream::PutFileData(const void*, int) {}

int TBassStream::Free() { return FreeHandle<sound::Playback>(handle); }

Stream TBassStream::SelfOrNull(Error error) {
    return Report(error) ? Self<TBassStream>() : nullptr;
}

int TBassStream::_streamcallback(void* buffer, int length) {
    return callback(Self<TBassStream>(), static_cast<uint8_t*>(buffer), length, userData);
}

void TBassStream::_dlstreamcallback(void* buffer, int length) {
    dlcallback(static_cast<uint8_t*>(buffer), length, userData);
}

void TBassStream::_fileCloseProc() { _stream->Close(); }

int64_t TBassStream::_fileLenProc() { return _stream->Size(); }

int TBassStream::_fileReadProc(void* buffer, int length) {
    return static_cast<int>(_stream->Read(buffer, length));
}

bool TBassStream::_fileSeekProc(int64_t offset) { return _stream->Seek(offset) == offset; }

}  // namespace lumora::audio

#include "audio/music.h"

#include "audio/call.h"
#include "platform/sound/open.h"
#include "platform/sound/playback.h"

namespace lumora::audio {

using Music = std::shared_ptr<TBassMusic>;

Music TBassMusic::MusicFileLoad(const std::string& path, int64_t offset, int length, int flags,
                                int freq) {
    return std::make_shared<TBassMusic>()->FileLoad(path, offset, length, flags, freq);
}

Music TBassMusic::FileLoad(const std::string& path, int64_t offset, int length, int flags,
                           int freq) {
    const Error error =
        sound::OpenMusic(sound::OpenFileBytes(path, offset, length), path, flags, freq, handle);
    return Report(error) ? Self<TBassMusic>() : nullptr;
}

Music TBassMusic::MusicMemLoad(const void* memory, int length, int flags, int freq) {
    return std::make_shared<TBassMusic>()->MemLoad(memory, length, flags, freq);
}

Music TBassMusic::MemLoad(const void* memory, int length, int flags, int freq) {
    const Error error =
        sound::OpenMusic(sound::CopyMemoryBytes(memory, length), "", flags, freq, handle);
    return Report(error) ? Self<TBassMusic>() : nullptr;
}

int TBassMusic::Free() { return FreeHandle<sound::Playback>(handle); }

}  // namespace lumora::audio

#include "platform/sound/open.h"

#include <utility>

#include "platform/sound/decode/file_decoder.h"
#include "platform/sound/decode/module_decoder.h"
#include "platform/sound/device/output.h"
#include "platform/sound/playback.h"

namespace lumora::platform::sound {
namespace {

template <typename MakeSource>
Error Open(int flags, int known_flags, int& handle, MakeSource make_source) {
    handle = 0;
    auto output = Output::Devices().Current();
    if (!output) return output.error();
    if (flags & ~known_flags) return kErrorArgument;
    Result<Source> source = make_source(**output);
    if (!source) return source.error();
    if (!source->decoder->info().format.IsPlayable()) return kErrorSampleFormat;
    const auto playback = std::make_shared<Playback>(*output, std::move(*source), flags);
    return Resources::Instance().Add(playback, handle);
}

}  // namespace

Error OpenStream(OpenedBytes bytes, const std::string& filename, int flags, int& handle) {
    return Open(flags, kFlagLoop, handle, [&](Output&) -> Result<Source> {
        if (!bytes) return bytes.error();
        auto decoder = OpenFileDecoder(**bytes);
        if (!decoder) return decoder.error();
        return Source{std::move(*decoder), std::move(*bytes), filename};
    });
}

Error OpenFunctionStream(Format format, StreamFunction function, int flags, int& handle) {
    return Open(flags, 0, handle, [&](Output&) -> Result<Source> {
        if (!function) return kErrorArgument;
        return Source{MakeFunctionDecoder(format, std::move(function))};
    });
}

Error OpenMusic(OpenedBytes bytes, const std::string& filename, int flags, int rate, int& handle) {
    constexpr int kMusicFlags = kFlagLoop | kFlagMusicRamps | kFlagMusicPrescan;
    return Open(flags, kMusicFlags, handle, [&](Output& output) -> Result<Source> {
        if (!bytes) return bytes.error();
        auto decoder = OpenModuleDecoder(**bytes, rate != 0 ? rate : output.mixer().rate(),
                                         flags & kFlagMusicRamps);
        if (!decoder) return decoder.error();
        return Source{std::move(*decoder), nullptr, filename};
    });
}

}  // namespace lumora::platform::sound

#include "audio/error_text.h"

#include "audio/vocabulary.h"

namespace lumora::audio {

std::string_view ErrorText(int code) {
    switch (static_cast<Error>(code)) {
        case kOk: return "no error";
        case kErrorNoDevice: return "no sound device can be opened";
        case kErrorNotInitialized: return "the sound device has not been opened";
        case kErrorAlready: return "that has been done already";
        case kErrorHandle: return "the handle is not valid";
        case kErrorArgument: return "an argument is out of range";
        case kErrorFileOpen: return "the file cannot be opened";
        case kErrorFileFormat: return "the file holds no sound of a known format";
        case kErrorSampleFormat:
            return "the sample rate or the number of channels is not supported";
        case kErrorPosition: return "the position cannot be reached";
        case kErrorNotPlaying: return "the channel is not playing";
        case kErrorNotAvailable: return "that is not available on this channel";
        case kErrorNoFreeChannel: return "the sample has no free channel";
        case kErrorTimeout: return "the server did not answer in time";
        case kErrorProtocol: return "only http and https are supported";
        case kErrorCallback: return "a callback threw an exception";
        case kErrorBusy: return "the channel is inside its own callback";
        case kErrorMemory: return "the sound is too large";
        case kErrorNoEax: return "environmental audio is not supported";
        case kErrorNoPlugins: return "plug-ins are not supported";
        case kErrorEffectType: return "the type of effect is not supported";
    }
    return "unknown error";
}

}  // namespace lumora::audio

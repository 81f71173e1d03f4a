#include "audio/audio.h"

namespace lumora::audio {

void InitAudioBindingModule() { static TBassCoreFXFactory core_factory; }

}  // namespace lumora::audio

// Opens a music file on the default sound device, starts it and prints its length in seconds.

#include <cstdio>
#include <cstdlib>

#include "audio/audio.h"

using namespace lumora::audio;

int main(int argc, char** argv) {
    if (argc != 2 || !TBass::Init(kDefaultDevice, 44100, 0, nullptr, nullptr)) return EXIT_FAILURE;
    const auto music = TBassStream::StreamCreateFile(argv[1], 0, 0, 0);
    if (!music || !music->Play()) return EXIT_FAILURE;
    std::printf("%.0f\n", music->Bytes2Seconds(music->GetLength()));
    return TBass::Free() ? EXIT_SUCCESS : EXIT_FAILURE;
}

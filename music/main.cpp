// The composer of Kelvane's demo track. The notes are in score/, the instruments in synth/ and the
// mixing desk in mix/. Every run gives the same file.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "music/mix/mixer.h"
#include "music/mp3_writer.h"
#include "music/score/score.h"
#include "music/score/sequencer.h"

int main(int argc, char** argv) {
    using namespace kelvane::music;
    if (argc != 2) {
        std::cerr << "usage: kelvane_composer OUTPUT.mp3\n";
        return EXIT_FAILURE;
    }
    try {
        WriteMp3(argv[1], Mix(Sequence(DemoScore())));
    } catch (const std::exception& error) {
        std::cerr << "kelvane_composer: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

#include "music/score/sequencer.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvane::music {
namespace {

constexpr float kLoud = 1.0F;
constexpr float kMedium = 0.7F;
constexpr float kSoft = 0.4F;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Reads a name such as "A4", "C#5" or "Bb1".
int ParsePitch(const std::string& name) {
    constexpr std::string_view kLetterOfSemitone = "C.D.EF.G.A.B";
    const std::size_t semitone = kLetterOfSemitone.find(name.at(0));
    if (semitone == std::string_view::npos) throw std::invalid_argument("no such pitch: " + name);
    const int accidental = (name.at(1) == '#') - (name.at(1) == 'b');
    const int octave = std::stoi(name.substr(accidental == 0 ? 1 : 2));
    return (octave + 1) * kSemitonesPerOctave + static_cast<int>(semitone) + accidental;
}

/// The pitches that one character of a pattern strikes.
std::vector<int> Pitches(char symbol, Chord chord) {
    if (symbol == '.' || symbol == '-') return {};
    std::vector<int> tones;
    for (const std::string& name : Words(chord)) tones.push_back(ParsePitch(name));
    if (symbol == '#') return {tones.begin() + 1, tones.end()};
    const int index = symbol >= '0' && symbol <= '9' ? symbol - '0' : 0;
    const int count = static_cast<int>(tones.size());
    return {tones[index % count] + index / count * kSemitonesPerOctave};
}

float Velocity(char symbol) {
    switch (symbol) {
        case 'o': return kSoft;
        case 'x': return kMedium;
        default: return kLoud;
    }
}

class Sequencer {
public:
    void Append(const Section& section) {
        for (const Pattern& pattern : section.patterns) Play(section, pattern);
        for (const Melody& melody : section.melodies) Play(section, melody);
        first_step_ += StepCount(section);
    }

    const std::vector<Note>& notes() const { return notes_; }

private:
    static int StepCount(const Section& section) {
        return static_cast<int>(section.bars.size()) * kStepsPerBar;
    }

    void Play(const Section& section, const Pattern& pattern) {
        const auto symbol = [&](int step) { return pattern.steps[step % pattern.steps.size()]; };
        for (int step = 0; step < StepCount(section); ++step) {
            int steps = 1;
            while (step + steps < StepCount(section) && symbol(step + steps) == '-') ++steps;
            for (const int pitch : Pitches(symbol(step), section.bars[step / kStepsPerBar])) {
                Add(section, pattern.instrument, step, steps, pitch, Velocity(symbol(step)));
            }
        }
    }

    void Play(const Section& section, const Melody& melody) {
        int step = 0;
        for (const std::string& word : Words(melody.notes)) {
            const std::size_t colon = word.find(':');
            const std::string name = word.substr(0, colon);
            const int steps = std::stoi(word.substr(colon + 1));
            if (name != "r") {
                const int pitch = ParsePitch(name) + melody.octaves_up * kSemitonesPerOctave;
                Add(section, melody.instrument, step, steps, pitch, kLoud);
            }
            step += steps;
        }
    }

    void Add(const Section& section, Instrument instrument, int step, int steps, int pitch,
             float velocity) {
        const float progress = static_cast<float>(step) / static_cast<float>(StepCount(section));
        notes_.push_back({
            .instrument = instrument,
            .start = (first_step_ + step) * kSecondsPerStep,
            .length = steps * kSecondsPerStep,
            .pitch = pitch,
            .velocity = velocity,
            .brightness =
                std::lerp(section.brightness_at_start, section.brightness_at_end, progress),
        });
    }

    int first_step_ = 0;
    std::vector<Note> notes_;
};

}  // namespace

std::vector<Note> Sequence(std::span<const Section> sections) {
    Sequencer sequencer;
    for (const Section& section : sections) sequencer.Append(section);
    return sequencer.notes();
}

}  // namespace kelvane::music

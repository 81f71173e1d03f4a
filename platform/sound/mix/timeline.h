#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumora::platform::sound {

/// A point in a source.
struct Place {
    int64_t frame = 0;
    int order_and_row = 0;  ///< Of tracker music only.
};

/// Remembers which place in the source each buffered frame came from. The buffer's indices only
/// ever grow, while the source jumps back at every loop.
class Timeline {
public:
    Timeline();

    /// Forgets everything; index 0 is at `start`.
    void Restart(Place start);

    /// The frames from `index` on come from `place`. `repeats` marks the start of another round.
    void Note(int64_t index, Place place, bool repeats);

    void DropBefore(int64_t index);

    /// Forgets the first round that starts at or after `index`, and all later ones.
    /// Returns where that round began.
    std::optional<int64_t> DropRepeatsFrom(int64_t index);

    Place At(int64_t index) const;

    /// Whether the source's `frame` is among the indices from `begin` up to `end`.
    bool Passes(int64_t frame, int64_t begin, int64_t end) const;

    /// Whether another round starts among those indices.
    bool Repeats(int64_t begin, int64_t end) const;

private:
    struct Mark {
        int64_t index;
        Place place;
        bool repeats;
    };

    std::vector<Mark>::const_iterator MarkFor(int64_t index) const;

    std::vector<Mark> marks_;  // Ascending and never empty.
};

}  // namespace lumora::platform::sound

#include "platform/sound/mix/timeline.h"

#include <algorithm>
#include <iterator>

namespace lumora::platform::sound {
namespace {

constexpr int kUsualMarks = 256;

}  // namespace

Timeline::Timeline() {
    marks_.reserve(kUsualMarks);
    Restart({});
}

void Timeline::Restart(Place start) { marks_.assign(1, {0, start, false}); }

void Timeline::Note(int64_t index, Place place, bool repeats) {
    const Place expected = At(index);
    if (repeats || place.frame != expected.frame || place.order_and_row != expected.order_and_row) {
        marks_.push_back({index, place, repeats});
    }
}

void Timeline::DropBefore(int64_t index) { marks_.erase(marks_.begin(), MarkFor(index)); }

std::optional<int64_t> Timeline::DropRepeatsFrom(int64_t index) {
    const auto round = std::find_if(marks_.begin() + 1, marks_.end(), [&](const Mark& mark) {
        return mark.repeats && mark.index >= index;
    });
    if (round == marks_.end()) return std::nullopt;
    const int64_t start = round->index;
    marks_.erase(round, marks_.end());
    return start;
}

Place Timeline::At(int64_t index) const {
    const Mark& mark = *MarkFor(index);
    return {mark.place.frame + index - mark.index, mark.place.order_and_row};
}

bool Timeline::Passes(int64_t frame, int64_t begin, int64_t end) const {
    for (auto mark = MarkFor(begin); mark != marks_.end() && mark->index < end; ++mark) {
        const auto next = std::next(mark);
        const int64_t run_end = next == marks_.end() ? end : std::min(end, next->index);
        const int64_t into_run = frame - mark->place.frame;
        if (into_run >= std::max<int64_t>(0, begin - mark->index) &&
            into_run < run_end - mark->index) {
            return true;
        }
    }
    return false;
}

bool Timeline::Repeats(int64_t begin, int64_t end) const {
    return std::any_of(marks_.begin(), marks_.end(), [&](const Mark& mark) {
        return mark.repeats && mark.index >= begin && mark.index < end;
    });
}

std::vector<Timeline::Mark>::const_iterator Timeline::MarkFor(int64_t index) const {
    return std::prev(std::partition_point(marks_.begin() + 1, marks_.end(),
                                          [&](const Mark& mark) { return mark.index <= index; }));
}

}  // namespace lumora::platform::sound

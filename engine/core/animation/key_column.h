#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

namespace lumora::engine {

/// One number of a bone's keys for every frame of the timeline, as an array that reads 0 where
/// nothing was written. It spends memory only on the frames that were written, so that a long
/// timeline with few keys costs little; once a caller asks for all of it as one array (`Dense`),
/// it holds every frame from then on.
template <class T>
class KeyColumn {
public:
    std::size_t size() const { return dense_ ? values_.size() : size_; }
    bool empty() const { return size() == 0; }

    /// New frames read 0.
    void resize(std::size_t count) {
        if (dense_) {
            values_.resize(count);
            return;
        }
        written_.erase(written_.lower_bound(count), written_.end());
        size_ = count;
    }

    /// Needs a frame below `size()`.
    T operator[](std::size_t frame) const {
        if (dense_) return values_[frame];
        const auto found = written_.find(frame);
        return found != written_.end() ? found->second : T{};
    }
    /// Needs a frame below `size()`. Writing a frame costs memory; reading one does not.
    T& operator[](std::size_t frame) {
        if (dense_) return values_[frame];
        return written_.try_emplace(frame).first->second;
    }

    /// Every frame as one array, which a caller may also resize.
    std::vector<T>& Dense() {
        if (!dense_) {
            std::vector<T> all(size_);
            for (const auto& [frame, value] : written_) all[frame] = value;
            values_ = std::move(all);
            written_ = {};
            dense_ = true;
        }
        return values_;
    }

    /// The last frame up to `frame` that may hold something other than 0; -1 for none.
    std::ptrdiff_t WrittenAtOrBefore(std::ptrdiff_t frame) const {
        frame = std::min(frame, static_cast<std::ptrdiff_t>(size()) - 1);
        if (frame < 0) return -1;
        if (dense_) return frame;
        const auto after = written_.upper_bound(static_cast<std::size_t>(frame));
        return after == written_.begin() ? -1
                                         : static_cast<std::ptrdiff_t>(std::prev(after)->first);
    }
    /// The first frame after `frame` that may hold something other than 0; `size()` for none.
    std::ptrdiff_t WrittenAfter(std::ptrdiff_t frame) const {
        const auto end = static_cast<std::ptrdiff_t>(size());
        frame = std::max<std::ptrdiff_t>(frame, -1);
        if (dense_ || frame >= end) return std::min(frame + 1, end);
        const auto next =
            frame < 0 ? written_.begin() : written_.upper_bound(static_cast<std::size_t>(frame));
        return next == written_.end() ? end : static_cast<std::ptrdiff_t>(next->first);
    }

    /// Keeps the frames before `start` and puts the frames of `tail` after them.
    void ReplaceFrom(std::size_t start, const KeyColumn& tail) {
        resize(start);
        if (dense_) {
            for (std::size_t frame = 0; frame < tail.size(); ++frame)
                values_.push_back(tail[frame]);
            return;
        }
        tail.ForEachWritten([&](std::size_t frame, T value) {
            if (value != T{}) written_.emplace_hint(written_.end(), start + frame, value);
        });
        size_ = start + tail.size();
    }

    friend bool operator==(const KeyColumn& a, const KeyColumn& b) {
        if (a.size() != b.size()) return false;
        bool same = true;
        a.ForEachWritten([&](std::size_t frame, T value) { same = same && b[frame] == value; });
        b.ForEachWritten([&](std::size_t frame, T value) { same = same && a[frame] == value; });
        return same;
    }

private:
    /// Calls `visit(frame, value)` for each frame that may hold something other than 0.
    template <class Visitor>
    void ForEachWritten(const Visitor& visit) const {
        if (dense_) {
            for (std::size_t frame = 0; frame < values_.size(); ++frame)
                visit(frame, values_[frame]);
        } else {
            for (const auto& [frame, value] : written_) visit(frame, value);
        }
    }

    bool dense_ = false;
    std::vector<T> values_;  ///< Every frame, once dense.
    /// Until then, the frames written. A tree, so that keys written in any order cost the same.
    std::map<std::size_t, T> written_;
    std::size_t size_ = 0;  ///< Until then, the number of frames.
};

}  // namespace lumora::engine

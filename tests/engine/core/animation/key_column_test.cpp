#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/animation/key_column.h"

namespace lumora::test {
namespace {

using engine::KeyColumn;

/// The answer of a plain array: the last frame up to `frame` that holds something other than 0.
std::ptrdiff_t NonZeroAtOrBefore(const std::vector<int>& plain, std::ptrdiff_t frame) {
    for (frame = std::min(frame, std::ssize(plain) - 1); frame >= 0; --frame) {
        if (plain[static_cast<std::size_t>(frame)] != 0) return frame;
    }
    return -1;
}

std::ptrdiff_t NonZeroAfter(const std::vector<int>& plain, std::ptrdiff_t frame) {
    for (++frame; frame < std::ssize(plain); ++frame) {
        if (frame >= 0 && plain[static_cast<std::size_t>(frame)] != 0) return frame;
    }
    return std::ssize(plain);
}

/// Reads every frame, and steps through the written ones from every start, as a plain array does.
void ExpectLike(const KeyColumn<int>& column, const std::vector<int>& plain) {
    ASSERT_EQ(column.size(), plain.size());
    for (std::size_t frame = 0; frame < plain.size(); ++frame) {
        EXPECT_EQ(column[frame], plain[frame]) << frame;
    }
    const auto size = std::ssize(plain);
    for (std::ptrdiff_t frame = -2; frame <= size + 1; ++frame) {
        // A column may stop on a frame that holds 0, but never skips one that holds more.
        const std::ptrdiff_t before = column.WrittenAtOrBefore(frame);
        EXPECT_GE(before, NonZeroAtOrBefore(plain, frame)) << frame;
        EXPECT_LE(before, std::max<std::ptrdiff_t>(std::min(frame, size - 1), -1)) << frame;
        const std::ptrdiff_t after = column.WrittenAfter(frame);
        EXPECT_LE(after, NonZeroAfter(plain, frame)) << frame;
        EXPECT_GT(after, std::min(frame, size - 1)) << frame;
    }
}

TEST(KeyColumn, ReadsResizesAndSplicesAsAPlainArrayWhetherSparseOrDense) {
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "dense" : "sparse");
        KeyColumn<int> column;
        std::vector<int> plain;
        column.resize(12);
        plain.resize(12);
        for (const std::size_t frame : {9u, 0u, 4u, 11u}) {
            column[frame] = static_cast<int>(frame) + 1;
            plain[frame] = static_cast<int>(frame) + 1;
        }
        if (dense) {
            EXPECT_EQ(column.Dense(), plain);
        }
        ExpectLike(column, plain);

        column.resize(10);  // Drops the key at 11; a later frame 11 reads 0 again.
        column.resize(13);
        plain.resize(10);
        plain.resize(13);
        ExpectLike(column, plain);

        KeyColumn<int> tail;
        tail.resize(4);
        tail[2] = 7;
        column.ReplaceFrom(5, tail);  // Frames 0 to 4, then the tail's.
        plain.resize(5);
        plain.insert(plain.end(), {0, 0, 7, 0});
        ExpectLike(column, plain);

        KeyColumn<int> same;
        same.resize(plain.size());
        for (std::size_t frame = 0; frame < plain.size(); ++frame) {
            if (plain[frame] != 0) same[frame] = plain[frame];
        }
        EXPECT_TRUE(same == column);
        same[1] = 1;
        EXPECT_FALSE(same == column);
    }
}

}  // namespace
}  // namespace lumora::test

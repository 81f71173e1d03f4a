#pragma once

#include <span>
#include <vector>

namespace lumora::engine {

/// The lowest and highest heights of a square grid, over blocks of cells that double in side from
/// one level to the next, so that the range under any rectangle is read from at most four blocks.
///
/// The grid has `side` cells a side and its points (x, z), 0 <= x, z <= side, sit at index
/// x × side + z, as in a terrain's height map.
class HeightPyramid {
public:
    struct Range {
        float low = 0, high = 0;
    };

    /// Every level from `heights`, which holds at least (side + 1)² values.
    void Build(std::span<const float> heights, int side);
    /// After the height of point (x, z) changed: the blocks that hold it, and those of the point
    /// that shares its slot.
    void Refresh(std::span<const float> heights, int x, int z);
    /// Holds every height of the points from (floor(x0), floor(z0)) to (floor(x1), floor(z1)),
    /// and perhaps a few more around them. Coordinates off the grid are taken onto its edge.
    Range Under(float x0, float z0, float x1, float z1) const;

    int side() const { return side_; }

private:
    /// Blocks of the level count `kBaseCells` << level cells a side.
    struct Level {
        int blocks = 0;  ///< A side.
        std::vector<Range> ranges;
    };
    static constexpr int kBaseShift = 1;  ///< The finest blocks are 2 by 2 cells.

    void FillBase(std::span<const float> heights, int x0, int z0, int x1, int z1);
    void FillAbove(int level, int x0, int z0, int x1, int z1);

    int side_ = 0;
    std::vector<Level> levels_;
};

}  // namespace lumora::engine

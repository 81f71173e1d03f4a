#pragma once

#include <array>
#include <cstdint>

namespace lumora::engine {

/// The cases of marching cubes, made from the cube's own numbering rather than written out.
///
/// Vertices 0 to 3 run round the upper face (y 1), 4 to 7 round the lower one, k + 4 below k:
/// 0 (0, 1, 1), 1 (1, 1, 1), 2 (1, 1, 0), 3 (0, 1, 0), 4 (0, 0, 1), 5 (1, 0, 1), 6 (1, 0, 0),
/// 7 (0, 0, 0). Edges 0 to 3 join k and k + 1 of the upper face, 4 to 7 those of the lower one,
/// and 8 + k joins k and k + 4. Bit k of a case is set when vertex k is below the threshold.
struct CubeTables {
    static constexpr int kMostTriangles = 5;
    static constexpr std::array<std::array<int, 2>, 12> kEdgeEnds = {{{0, 1},
                                                                      {1, 2},
                                                                      {2, 3},
                                                                      {3, 0},
                                                                      {4, 5},
                                                                      {5, 6},
                                                                      {6, 7},
                                                                      {7, 4},
                                                                      {4, 0},
                                                                      {5, 1},
                                                                      {6, 2},
                                                                      {7, 3}}};

    /// The tables, made on first use.
    static const CubeTables& Get();

    /// Per case, bit e set when edge e is crossed: exactly one of its ends is below.
    std::array<std::uint16_t, 256> edges{};
    /// Per case, triangles as three edge numbers each, ending with -1. Wound so that the normal
    /// that a fluid gives a flat triangle, in GL's coordinates, points to the side below. On a face
    /// with two opposite corners below, each of those is cut off on its own.
    std::array<std::array<std::int8_t, 3 * kMostTriangles + 1>, 256> triangles{};
};

}  // namespace lumora::engine

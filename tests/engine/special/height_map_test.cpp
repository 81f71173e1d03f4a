// Terrains and geospheres read from grey images.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/special/geosphere.h"
#include "engine/special/terrain.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;
using HeightMaps = TreeTest;

Color Grey(int level) {
    const auto byte = static_cast<std::uint8_t>(level);
    return {byte, byte, byte};
}

TEST_F(HeightMaps, GiveTerrainRowsFromImageRowsAndRepeatTheLastForMissingOnes) {
    const TempFolder folder;
    const std::string path = folder.PathOf("short.png");
    PaintImage(4, 2, [](int x, int y) { return Grey(y * 100 + x * 10); }).SavePng(path);

    Terrain* const terrain = Terrain::LoadTerrain(path);
    ASSERT_EQ(terrain->size, 4);
    EXPECT_EQ(terrain->vsize, 30);
    for (int x = 0; x <= 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            const int row = std::min(x, 1);
            EXPECT_NEAR(terrain->TerrainHeight(x, z), (row * 100 + z * 10) / 255.0f, 1e-6f)
                << x << ", " << z;
        }
    }
    EXPECT_NEAR(terrain->TerrainHeight(4, 4), 130 / 255.0f, 1e-6f);
    // The normals follow the slopes.
    EXPECT_LT(terrain->NormalsMap[3 * (1 * 4 + 2) + 0], 0);
    EXPECT_LT(terrain->NormalsMap[3 * (1 * 4 + 2) + 2], 0);

    const Terrain* const fallback = Terrain::LoadTerrain(folder.PathOf("missing.png"));
    EXPECT_EQ(fallback->size, 128);
    EXPECT_EQ(fallback->TerrainHeight(64, 64), 0);
}

TEST_F(HeightMaps, RepeatTheLastRowOfTheSquareInTheExtraRowOfATallImage) {
    const TempFolder folder;
    const std::string path = folder.PathOf("tall.png");
    // Every row differs from the others, so the one below the square tells itself apart.
    PaintImage(4, 6, [](int x, int y) { return Grey(y * 40 + x * 10); }).SavePng(path);

    const Terrain* const terrain = Terrain::LoadTerrain(path);
    ASSERT_EQ(terrain->size, 4);
    for (int z = 0; z < 4; ++z) {
        EXPECT_NEAR(terrain->TerrainHeight(3, z), (120 + z * 10) / 255.0f, 1e-6f) << z;
        EXPECT_NEAR(terrain->TerrainHeight(4, z), (120 + z * 10) / 255.0f, 1e-6f) << z;
    }
    EXPECT_NEAR(terrain->TerrainHeight(4, 4), 150 / 255.0f, 1e-6f);
}

TEST_F(HeightMaps, GiveEachHemisphereOfAGeosphereItsOwnHalfOfTheImage) {
    const TempFolder folder;
    const std::string path = folder.PathOf("planet.png");
    PaintImage(64, 32, [](int, int y) { return Grey(y < 16 ? 255 : 0); }).SavePng(path);

    Geosphere* const sphere = Geosphere::LoadGeosphere(path);
    ASSERT_EQ(sphere->size, 32);
    const int side = 32;
    int north = 0, south = 0;
    for (int slot = 1; slot < side * side; ++slot) {
        const float latitude = sphere->NormalsMap[Geosphere::kRecordFloats * slot + 4];
        if (latitude > 2) {
            ++north;
            EXPECT_EQ(sphere->HeightMap[slot], 1) << slot;
        } else if (latitude < -2) {
            ++south;
            EXPECT_EQ(sphere->HeightMap[slot], 0) << slot;
        }
    }
    EXPECT_GT(north, 100);
    EXPECT_GT(south, 100);
    EXPECT_EQ(sphere->HeightMap[16 * side + 16], 1);  // The north pole.
    EXPECT_EQ(sphere->HeightMap[0], 0);               // The south pole.

    // Every normal points away from the centre.
    for (int x = 0; x < side; ++x) {
        for (int z = 0; z < side; ++z) {
            const float* const record = &sphere->NormalsMap[Geosphere::kRecordFloats *
                                                            static_cast<std::size_t>(x * side + z)];
            // The direction of the point, from its longitude and latitude.
            const float latitude = record[4] / sphere->size * std::numbers::pi_v<float>;
            const float longitude = (2 * record[3] / sphere->size + 1) * std::numbers::pi_v<float>;
            const float out[] = {-std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::sin(longitude)};
            ASSERT_GT(record[0] * out[0] + record[1] * out[1] + record[2] * out[2], 0)
                << x << ", " << z;
        }
    }

    const Geosphere* const fallback = Geosphere::LoadGeosphere(folder.PathOf("missing.png"));
    EXPECT_EQ(fallback->size, 128);
}

}  // namespace
}  // namespace lumora::test

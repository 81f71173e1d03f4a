// The grids that terrains and geospheres refuse to build, asked for by a size or by an image.
#include "engine/special/grid_bounds.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstddef>
#include <string>

#include "engine/special/geosphere.h"
#include "engine/special/terrain.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;
using GridBounds = TreeTest;

/// The points of a grid of `side` cells a side.
std::size_t Points(float side) {
    const auto points_a_side = static_cast<std::size_t>(side) + 1;
    return points_a_side * points_a_side;
}

TEST_F(GridBounds, ASizeWhoseGridCannotBeHeldGivesNullAndLeavesTheWorldAsItWas) {
    const int entities = Entity::entity_list.size();
    for (const int size : {kMaxGridSide + 1, 65536, 70000, INT_MAX}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(Terrain::CreateTerrain(size), nullptr);
    }
    // A geosphere's grid has half the size asked for.
    for (const int size : {2 * kMaxGridSide + 2, 65536, 70000, INT_MAX}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(Geosphere::CreateGeosphere(size), nullptr);
    }
    EXPECT_EQ(Entity::entity_list.size(), entities);
    EXPECT_EQ(Terrain::terrain_list.size(), 0);
}

TEST_F(GridBounds, AnImageTooLargeForAGridTakesTheFallbackAndRealMapsLoadWhole) {
    const struct {
        int width, height;
        float terrain_size, geosphere_size;  // 128 for each is the fallback.
    } kCases[] = {
        {30000, 1, 128, 128}, {4096, 1, 128, 128},      {512, 8, 128, 128},
        {512, 256, 512, 256}, {4096, 4096, 4096, 2048},
    };
    const TempFolder folder;
    for (const auto& [width, height, terrain_size, geosphere_size] : kCases) {
        SCOPED_TRACE(std::to_string(width) + " by " + std::to_string(height));
        const std::string path = folder.PathOf("map.png");
        const auto grey = [](int x, int y) { return static_cast<std::uint8_t>(x * 3 + y * 5); };
        PaintImage(width, height, [&](int x, int y) {
            const std::uint8_t level = grey(x, y);
            return Color{level, level, level};
        }).SavePng(path);

        Terrain* const terrain = Terrain::LoadTerrain(path);
        EXPECT_EQ(terrain->size, terrain_size);
        EXPECT_EQ(terrain->HeightMap.size(), Points(terrain->size));
        EXPECT_EQ(terrain->NormalsMap.size(), 3 * Points(terrain->size));
        const float height_at_1_2 = terrain_size == 128 ? 0 : grey(2, 1) / 255.0f;
        EXPECT_NEAR(terrain->TerrainHeight(1, 2), height_at_1_2, 1e-6f);
        terrain->FreeEntity();

        Geosphere* const sphere = Geosphere::LoadGeosphere(path);
        EXPECT_EQ(sphere->size, geosphere_size);
        EXPECT_EQ(sphere->HeightMap.size(), Points(sphere->size));
        EXPECT_EQ(sphere->NormalsMap.size(), Geosphere::kRecordFloats * Points(sphere->size));
        sphere->FreeEntity();
    }
}

}  // namespace
}  // namespace lumora::test

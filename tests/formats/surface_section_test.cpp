#include "engine/loaders/formats/surface_section.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/models/test_model.h"

namespace lumora::formats {
namespace {

TEST(SurfaceSection, SplittingFillsEachSectionAndKeepsEveryTriangleInOrder) {
    const std::vector<Triangle> triangles = test::GridModel(300, 230).parts[0].groups[0].triangles;
    for (const auto split : {SplitIntoSections, SplitIntoUnsharedSections}) {
        const std::vector<SurfaceSection> sections = split(triangles);
        EXPECT_EQ(sections.size(), split == SplitIntoSections ? 2u : 7u);
        EXPECT_GE(sections[0].vertices.size(), kMaxSurfaceVertices - 2);
        std::vector<Triangle> rejoined;
        for (const auto& [vertices, local] : sections) {
            EXPECT_LE(vertices.size(), kMaxSurfaceVertices);
            for (const auto& [a, b, c] : local) {
                rejoined.push_back({vertices.at(a), vertices.at(b), vertices.at(c)});
            }
        }
        EXPECT_TRUE(rejoined == triangles);
    }
}

}  // namespace
}  // namespace lumora::formats

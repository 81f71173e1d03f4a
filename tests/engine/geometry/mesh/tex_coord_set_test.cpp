#include "engine/geometry/mesh/tex_coord_set.h"

#include <gmock/gmock.h>

#include <array>

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TexCoordSet, IsAsWideAsTheWidestWriteUntilCleared) {
    TexCoordSet set;
    set.Append(std::array{1.0f, 2.0f});
    set.Append(std::array{3.0f, 4.0f});
    EXPECT_EQ(set.width(), TexCoordSet::kUv);

    set.Write(1, std::array{5.0f, 6.0f, 7.0f});
    EXPECT_EQ(set.width(), TexCoordSet::kUvw);
    EXPECT_THAT(set.values(), ElementsAre(1, 2, 0, 5, 6, 7));

    set.Write(0, std::array{8.0f, 9.0f});  // Leaves w.
    set.Write(1, std::array{1.0f, 1.0f, 1.0f, 1.0f});
    set.Write(2, std::array{1.0f, 1.0f, 1.0f});  // No such vertex.
    set.stored().push_back(4);                   // Half a vertex, written in place.
    set.Append(std::array{2.0f});
    EXPECT_THAT(set.values(), ElementsAre(8, 9, 0, 1, 1, 1, 2, 0, 0));

    set.Clear();
    EXPECT_EQ(set.width(), TexCoordSet::kUv);
    EXPECT_THAT(set.values(), IsEmpty());
    set.Resize(2);
    EXPECT_THAT(set.values(), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace lumora::engine

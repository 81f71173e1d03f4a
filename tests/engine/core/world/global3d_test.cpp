#include "engine/core/world/global3d.h"

#include <gmock/gmock.h>

#include <utility>

#include "engine/core/gl/gl.h"

namespace lumora::engine {
namespace {

TEST(Global3DTest, TextureFacesPassesOverBadNumbersAndTheLastWriteWins) {
    const auto before = std::exchange(Global3D::cubemap_face, {});
    Global3D::TextureFaces(5, -1, 6, 0, 2, 2);
    EXPECT_THAT(Global3D::cubemap_face, testing::ElementsAre(GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, 0,
                                                             GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, 0, 0,
                                                             GL_TEXTURE_CUBE_MAP_NEGATIVE_X));
    Global3D::cubemap_face = before;
}

}  // namespace
}  // namespace lumora::engine

#include <gmock/gmock.h>

#include <array>

#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using WorldCommands = WorldTest;

TEST_F(WorldCommands, ClearWorldFreesWhatItIsAskedToAndKeepsTheRoot) {
    const auto pivot = CreatePivot();
    engine::Pivot::CreatePivot();
    const auto unlisted = CreateLight();
    EntityListRemove(unlisted, TEntity::entity_list);
    const auto brush = GetEntityBrush(pivot);

    ClearWorld(0, 1, 0);
    EXPECT_EQ(brush->exists, 0);
    EXPECT_EQ(pivot->brush->exists, 1);

    ClearWorld(1, 0, 0);
    FreeEntity(TGlobal3D::root_ent);
    EXPECT_EQ(engine::Entity::store.size(), 0);
    EXPECT_EQ(TEntity::ent_map.size(), 1);
    EXPECT_EQ(TGlobal3D::root_ent->exists, 1);
}

TEST_F(WorldCommands, FreeAllEntitiesWalksAtLeastOnce) {
    CreateLight(1, CreatePivot());
    int passes = 0;
    TGlobal3D::FreeAllEntities(passes);
    EXPECT_EQ(passes, -1);
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(WorldCommands, SwitchesIgnoreOtherValuesThanZeroAndOne) {
    LibraryMeshes(1);
    LibraryMeshes(2);
    AssimpStreamMeshes(-1, 7);
    EXPECT_EQ(TGlobal3D::Mesh_Loader, 2);
    CubemapFlip(0);
    CubemapFlip(5);
    EXPECT_EQ(TGlobal3D::Flip_Cubemap + engine::Global3D::cubemap_flip, 0);
}

TEST_F(WorldCommands, EachCubeTableTakesTheFacesThatItHasRoomFor) {
    TextureFaces(5, 11, 12, -1, 1, 0);
    constexpr int kLeft = GL_TEXTURE_CUBE_MAP_NEGATIVE_X, kBottom = GL_TEXTURE_CUBE_MAP_NEGATIVE_Y;
    EXPECT_EQ(TGlobal3D::Cubemap_Face[0], kBottom);
    EXPECT_EQ(TGlobal3D::Cubemap_Face[5], kLeft);
    EXPECT_EQ(TGlobal3D::Cubemap_Face[11], GL_TEXTURE_CUBE_MAP_POSITIVE_Z);
    EXPECT_EQ(engine::Global3D::cubemap_face[0], kBottom);
    EXPECT_EQ(engine::Global3D::cubemap_face[5], kLeft);
}

TEST_F(WorldCommands, AxisMatricesStartWithZUpForMd2AndZOutFor3dsAndTakeWhatTheyAreGiven) {
    EXPECT_THAT(TGlobal3D::Matrix_MD2->instance->grid,
                ElementsAre(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1));
    EXPECT_THAT(TGlobal3D::Matrix_3DS->instance->grid,
                ElementsAre(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1));
    Matrix3DS(0, 1, 0, 1, 0, 0, 0, 0, 2);
    EXPECT_THAT(TGlobal3D::Matrix_3DS->instance->grid,
                ElementsAre(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1));
}

TEST(BoxCommands, BoundsAndOverlaps) {
    std::array<float, 6> box{};
    OrderBoxCorners(1, -2, 3, -4, 5, -6, box[0], box[1], box[2], box[3], box[4], box[5]);
    EXPECT_THAT(box, ElementsAre(-4, -2, -6, 1, 5, 3));
    TriangleBounds(2e6, 1, 9, 3e6, 5, 8, 4e6, 3, 7, box[0], box[1], box[2], box[3], box[4], box[5]);
    EXPECT_THAT(box, ElementsAre(1e6, 1, 7, 4e6, 5, 9));

    EXPECT_EQ(BoxesOverlap(0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 1, 1), 1);
    EXPECT_EQ(BoxesOverlap(0, 0, 0, 1, 1, 1, 0, 0, 1.1f, 1, 1, 2), 0);
    EXPECT_EQ(SphereBoxOverlap(0, 0, 0, 1, 1, 1, 0.5f, 4, -4, 5), 1);
    EXPECT_EQ(SphereBoxOverlap(0, 0, 0, 1, 1, 1, 0.5f, 4, -4, 4.99f), 0);
}

}  // namespace
}  // namespace lumora::test

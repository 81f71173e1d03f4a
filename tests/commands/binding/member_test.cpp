#include <gmock/gmock.h>

#include <string>
#include <type_traits>

#include "engine/commands/entries/data/math_data.h"
#include "engine/commands/entries/data/surface_data.h"
#include "engine/commands/entries/matrix_entries.h"
#include "engine/commands/entries/quaternion_entries.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/geometry/mesh/surface.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using Members = WorldTest;

// A kept address dangles once the engine moves the storage, so taking one must be spelled out.
static_assert(!std::is_convertible_v<decltype(TSurface::vert_coords), float*>);
static_assert(std::is_same_v<decltype(std::declval<TSurface>().vert_coords.get()), float*>);

TEST_F(Members, PointIntoTheEngine) {
    const auto camera = CreateCamera();
    const auto light = CreateLight(3);
    EXPECT_EQ(camera->qz.get(), &camera->instance->qz);
    EXPECT_EQ(camera->obscurer.get(), &camera->instance->obscurer);
    EXPECT_EQ(camera->cls_zbuffer.get(), &camera->object()->cls_zbuffer);
    EXPECT_EQ(camera->fog_range_far.get(), &camera->object()->fog_range_far);
    EXPECT_EQ(camera->proj_mat.get(), GetCameraProjMatrix(camera));
    EXPECT_EQ(&camera->frustum[23], &camera->object()->frustum[5][3]);
    EXPECT_EQ(camera->Viewport.size(), 4);
    EXPECT_EQ(light->outer_ang.get(), &light->object()->outer_ang);
    EXPECT_EQ(*light->light_type, 3);
    EXPECT_EQ(TLight::gl_light[7], GL_LIGHT7);
    EXPECT_EQ(StaticCameraEntry(class_id::kWorld, 16), nullptr);
}

TEST_F(Members, FollowStorageThatMovesAndStayInsideIt) {
    const auto pivot = CreatePivot();
    const auto first_frames = pivot->anim_seqs_first;
    pivot->instance->anim_seqs_first.resize(1000, 7);
    EXPECT_EQ(first_frames[999], 7);
    for (const int outside : {-1, 1000}) {
        first_frames[outside] = 5;
        EXPECT_EQ(first_frames[outside], 0);
    }

    const std::string long_name = "Grüße, " + std::string(100, 'x');
    NameEntity(pivot, long_name);
    EXPECT_EQ(pivot->name.str(), long_name);
    SetString(pivot, pivot->class_name, "Hinge");
    EXPECT_EQ(EntityClass(pivot), "Hinge");
    EXPECT_EQ(GetString(CreatePivot(), pivot->name), "");
}

TEST_F(Members, AnEntryServesOnlyItsOwnKindAndClass) {
    engine::Entity* const pivot = CreatePivot()->instance;
    for (const int id : {-1, 0, 4, 20, 24, 50, 57, 1000}) {
        EXPECT_TRUE(EntityFloatEntry(pivot, id).empty()) << id;
    }
    EXPECT_TRUE(CameraIntEntry(pivot, 3).empty());
    EXPECT_EQ(EntityStringEntry(pivot, 6), nullptr);
    EXPECT_EQ(EntityChildCountEntry(pivot, 1), 0);
    EXPECT_EQ(ListCountEntry(class_id::kEntity, 1), 1);
    EXPECT_EQ(ListCountEntry(class_id::kLight, 4), 0);
    EXPECT_EQ(ListCountEntry(99, 1), 0);
}

TEST_F(Members, AnItemEntryAdvancesItsCursorEvenPastTheEnd) {
    CreatePivot();
    engine::Entity* const last = CreatePivot()->instance;
    int cursor = 5;
    EXPECT_EQ(EntityListItemEntry(class_id::kEntity, 1, &cursor, nullptr), last);
    EXPECT_EQ(cursor, 6);
    EXPECT_EQ(EntityListItemEntry(class_id::kEntity, 26, &cursor, last), last);  // Empty.
    EXPECT_EQ(cursor, 7);
    EXPECT_EQ(EntityListItemEntry(class_id::kEntity, 6, &cursor, nullptr), nullptr);  // No list.
    EXPECT_EQ(cursor, 7);
}

TEST_F(Members, StaticsAndValueRecordsKeepTheirIds) {
    // Of all the statics, only the shadows' top caps are a byte.
    int byte_statics = 0;
    for (const int class_id : {1, 5, 6, 9, 12, 21, 25, 35, 46, 51, 52}) {
        for (int id = -1; id <= 80; ++id) byte_statics += !StaticByteEntry(class_id, id).empty();
    }
    EXPECT_EQ(byte_statics, 1);
    EXPECT_FALSE(StaticByteEntry(class_id::kShadowObject, 10).empty());
    EXPECT_EQ(StaticFloatEntry(class_id::kTerrain, 12)[0], 100);

    CreateBrush();
    EXPECT_EQ(ListCountEntry(class_id::kBrush, 12), 1);
    EXPECT_EQ(ListCountEntry(class_id::kBrush, 1), 0);  // `no_texs`, not a registry.

    const auto quaternion = NewQuaternionEntry();
    EXPECT_EQ(QuaternionFloatEntry(quaternion.get(), 4).data(), &quaternion->w);
    const auto matrix = NewMatrixEntry();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(matrix->grid[i], i % 5 == 0 ? 1 : 0) << i;
}

TEST_F(Members, ArrayEntriesResizeOnlyTheArraysTheyName) {
    const auto mesh = CreateMesh();
    const auto surface = CreateSurface(mesh);
    AddVertex(surface, 1, 2, 3);
    AddTriangle(surface, 0, 0, 0);
    engine::Surface* const engine_surface = surface->instance;
    const std::vector<std::uint16_t> triangles = engine_surface->tris;
    const std::size_t coords_size = engine_surface->vert_coords.size();

    EXPECT_EQ(SurfaceFloatArrayResizeEntry(engine_surface, 8, 10), nullptr);  // The short array.
    EXPECT_EQ(SurfaceIntArrayResizeEntry(engine_surface, 3, 10), nullptr);    // A float array.
    EXPECT_EQ(engine_surface->tris, triangles);
    EXPECT_EQ(engine_surface->vert_coords.size(), coords_size);

    // Shrinking keeps the first elements; growing appends zeros. z is stored negated.
    SurfaceFloatArrayResizeEntry(engine_surface, 3, 3);
    float* const coords = SurfaceFloatArrayResizeEntry(engine_surface, 3, 6);
    EXPECT_EQ(coords, engine_surface->vert_coords.data());
    EXPECT_THAT(engine_surface->vert_coords, testing::ElementsAre(1, 2, -3, 0, 0, 0));
}

using MemberWrites = CommandTest;

TEST_F(MemberWrites, ChangeThePicture) {
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 3);
    ASSERT_THAT(RenderMiddle(), IsColor(255, 255, 255));

    *TGlobal3D::ambient_green = 0;
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 255));

    *camera->cls_b = 1;
    *quad->px = 5;
    quad->MQ_Update();
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 255));
}

}  // namespace
}  // namespace lumora::test

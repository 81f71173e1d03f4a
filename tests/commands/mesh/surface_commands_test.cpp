#include <gmock/gmock.h>

#include <vector>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr int kCoords = 3, kColors = 7, kTriangles = 8, kFirstBone = 9, kFirstWeight = 13;

using SurfaceCommands = WorldTest;

TEST_F(SurfaceCommands, FieldsShowWhatTheCommandsStore) {
    const auto surface = CreateSurface(CreateMesh());
    EXPECT_EQ(AddVertex(surface, 1, 2, 5, 0.25f, 0.75f), 0);
    VertexNormal(surface, 0, 6, 7, 8);
    VertexColor(surface, 0, 255, 0, 51, 0.5f);
    VertexTexCoords(surface, 0, 3, 4, 0, 1);
    EXPECT_EQ(AddTriangle(surface, 0, 65536, 2), 0);
    EXPECT_EQ(AddTriangle(surface, 0, 65535, 2), 1);

    const auto first = [](const auto& field, int count) {
        return std::vector<float>(field.get(), field.get() + count);
    };
    EXPECT_THAT(first(surface->vert_coords, 3), ElementsAre(1, 2, -5));
    EXPECT_THAT(first(surface->vert_norm, 3), ElementsAre(6, 7, -8));
    EXPECT_THAT(first(surface->vert_col, 4), ElementsAre(1, 0, testing::FloatEq(0.2f), 0.5f));
    EXPECT_THAT(first(surface->vert_tex_coords0, 2), ElementsAre(0.25f, 0.75f));
    EXPECT_THAT(first(surface->vert_tex_coords1, 2), ElementsAre(3, 4));
    EXPECT_THAT(first(surface->tris, 3), ElementsAre(2, 65535, 0));
    EXPECT_EQ(*surface->no_tris, 1);
    EXPECT_EQ(*surface->vert_array_size, 2);
}

TEST_F(SurfaceCommands, ArrayOperationsServeOnlyTheirOwnKinds) {
    const auto surface = CreateSurface(CreateMesh());
    for (int kind = 0; kind < 30; ++kind) {
        const bool drawn = kind >= kCoords && kind <= kColors;
        const bool bones = kind >= kFirstBone && kind < kFirstWeight;
        const bool weights = kind >= kFirstWeight && kind < kFirstWeight + 4;
        EXPECT_EQ(surface->SurfaceFloatArrayResize(kind, 2) != nullptr, drawn || weights) << kind;
        EXPECT_EQ(surface->SurfaceIntArrayResize(kind, 2) != nullptr, bones) << kind;
        EXPECT_EQ(surface->SurfaceFloatArrayCopy(kind, surface) != nullptr, drawn) << kind;
    }
    EXPECT_EQ(*surface->no_verts, 0);

    surface->SurfaceFloatArrayAdd(kTriangles, 1);
    surface->SurfaceFloatArrayAdd(kCoords, 9);
    EXPECT_EQ(surface->SurfaceFloatArrayResize(kCoords, -1), nullptr);
    const float* const moved = surface->SurfaceFloatArrayCopy(kCoords, surface);
    EXPECT_EQ(moved, surface->vert_coords.get());
    EXPECT_THAT(surface->vert_coords.span(), ElementsAre(0, 0, 0, 0, 9, 0, 0, 0, 0, 9));
    EXPECT_EQ(surface->tris.size(), 0);
}

/// The parameter is `vbo_enabled`.
class SurfaceFields : public CommandTest, public testing::WithParamInterface<int> {};

TEST_P(SurfaceFields, WritesChangeThePictureAlsoAfterTheArraysHaveMoved) {
    constexpr int kVertexColors = 2;
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    EntityFX(quad, kVertexColors);
    const auto surface = GetSurface(quad, 1);
    *surface->vbo_enabled = GetParam();
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 255, 255)), 32 * 32);
    EXPECT_EQ(surface->vbo_id[0] != 0, GetParam() != 0);

    const float* const old_place = surface->vert_coords.get();
    for (int i = 0; i < 1000; ++i) AddVertex(surface, 0, 0, 0);
    ASSERT_NE(surface->vert_coords.get(), old_place);
    RenderWorld();

    for (int vertex = 0; vertex < 4; ++vertex) {
        surface->vert_coords[vertex * 3] /= 2;
        surface->vert_col[vertex * 4 + 1] = 0;
    }
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 255)), 16 * 32);

    // A corner that names no vertex takes its triangle away.
    surface->tris[0] = 60000;
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 255)), 16 * 32 / 2);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBuffers, SurfaceFields, testing::Values(0, 1));

}  // namespace
}  // namespace lumora::test

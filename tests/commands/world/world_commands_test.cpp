#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <ostream>

#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/texture/texture.h"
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

TEST_F(WorldCommands, FreeAllEntitiesAlsoFreesTheUnwrappedAndKeepsTheRoot) {
    CreateLight(1, CreatePivot());
    engine::Pivot::CreatePivot();
    TGlobal3D::FreeAllEntities();
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_EQ(engine::Entity::store.size(), 0);
    EXPECT_EQ(TGlobal3D::root_ent->exists, 1);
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

/// Everything that the loader and texture settings write.
struct Settings {
    int mesh_loader = TGlobal3D::Mesh_Loader, mesh_flags = TGlobal3D::Mesh_Flags;
    int transform = TGlobal3D::Mesh_Transform, texture_flags = TGlobal3D::Texture_Flags;
    std::array<int, 5> logs = {TGlobal3D::Log_3DS, TGlobal3D::Log_B3D, TGlobal3D::Log_MD2,
                               TGlobal3D::Log_Assimp, TGlobal3D::Log_OBJ};
    int texture_loader = TGlobal3D::Texture_Loader;
    std::array<int, 6> frames = {
        TGlobal3D::Cubemap_Frame[0],        TGlobal3D::Cubemap_Frame[5],
        engine::Global3D::cubemap_frame[0], engine::Global3D::cubemap_frame[5],
        TGlobal3D::Cubemap_Frame[6],        TGlobal3D::Cubemap_Frame[11]};
    float anisotropy = engine::Texture::global_aniso;

    bool operator==(const Settings&) const = default;
    friend void PrintTo(const Settings& s, std::ostream* out) {
        *out << "loader " << s.mesh_loader << " flags " << s.mesh_flags << " transform "
             << s.transform << " texture flags " << s.texture_flags << " logs";
        for (const int log : s.logs) *out << ' ' << log;
        *out << " texture loader " << s.texture_loader << " frames";
        for (const int frame : s.frames) *out << ' ' << frame;
        *out << " anisotropy " << s.anisotropy;
    }
};

TEST_F(WorldCommands, EachSettingCommandWritesItsOwnSettingsAndNoOther) {
    struct Step {
        const char* call;
        std::function<void()> run;
        std::function<void(Settings&)> change;
    };
    const Step steps[] = {
        {"AssimpStreamMeshes(0, 5)", [] { AssimpStreamMeshes(0, 5); },
         [](Settings& s) {
             s.mesh_loader = 4;
             s.mesh_flags = 5;
         }},
        {"AssimpStreamMeshes(1, 6)", [] { AssimpStreamMeshes(1, 6); },
         [](Settings& s) {
             s.mesh_loader = 8;
             s.mesh_flags = 6;
         }},
        {"AssimpStreamMeshes(2, 7)", [] { AssimpStreamMeshes(2, 7); }, [](Settings&) {}},
        {"LibraryMeshes(1)", [] { LibraryMeshes(1); }, [](Settings& s) { s.mesh_loader = 2; }},
        {"LibraryMeshes(0)", [] { LibraryMeshes(0); }, [](Settings& s) { s.mesh_loader = 1; }},
        {"LibraryMeshes(5)", [] { LibraryMeshes(5); }, [](Settings&) {}},
        {"MeshDebugLog(1)", [] { MeshDebugLog(1); },
         [](Settings& s) {
             s.logs = {1, 1, 1, 1, 1};
         }},
        {"MeshDebugLog(2)", [] { MeshDebugLog(2); }, [](Settings&) {}},
        {"MeshDebugLog(0)", [] { MeshDebugLog(0); }, [](Settings& s) { s.logs = {}; }},
        {"MeshTransform(1)", [] { MeshTransform(1); }, [](Settings& s) { s.transform = 1; }},
        {"MeshTransform(-1)", [] { MeshTransform(-1); }, [](Settings&) {}},
        {"MeshTextureFlags(3)", [] { MeshTextureFlags(3); },
         [](Settings& s) { s.texture_flags = 3; }},
        {"LibraryTextures(1)", [] { LibraryTextures(1); },
         [](Settings& s) { s.texture_loader = 2; }},
        {"LibraryTextures(3)", [] { LibraryTextures(3); }, [](Settings&) {}},
        {"LibraryTextures(0)", [] { LibraryTextures(0); },
         [](Settings& s) { s.texture_loader = 1; }},
        // Only the first six cells are set; the other six stay.
        {"TextureFrames(7, 1, 2, 3, 4, 9)", [] { TextureFrames(7, 1, 2, 3, 4, 9); },
         [](Settings& s) { s.frames = {7, 9, 7, 9, s.frames[4], s.frames[5]}; }},
        {"GlobalAnIsotropic(4)", [] { GlobalAnIsotropic(4); },
         [](Settings& s) { s.anisotropy = 4; }},
    };
    for (const Step& step : steps) {
        Settings expected;
        step.change(expected);
        step.run();
        EXPECT_EQ(Settings{}, expected) << step.call;
    }
    TGlobal3D::Mesh_Flags = -1;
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

TEST_F(WorldCommands, StringFieldsAreReadAndWrittenOnlyThroughTheirOwnWrapper) {
    const auto brush = CreateBrush();
    const auto pivot = CreatePivot();
    const auto texture = CreateTexture(4, 4);
    SetString(brush, brush->name, "Paint");
    SetString(pivot, pivot->name, "Hinge");
    SetString(pivot, pivot->class_name, "Joint");
    SetString(texture, texture->file, "a.png");
    SetString(texture, texture->file_abs, "/b/a.png");
    EXPECT_EQ(brush->instance->name, "Paint");
    EXPECT_EQ(pivot->instance->name, "Hinge");
    EXPECT_EQ(pivot->instance->EntityClass(), "Joint");
    EXPECT_EQ(texture->instance->file, "a.png");
    EXPECT_EQ(texture->instance->file_abs, "/b/a.png");
    EXPECT_EQ(GetString(brush, brush->name), "Paint");
    EXPECT_EQ(GetString(texture, texture->file_abs), "/b/a.png");

    // The field of another wrapper, or a null one, reads empty and writes nothing.
    const auto other = CreateBrush();
    EXPECT_EQ(GetString(other, brush->name), "");
    SetString(other, brush->name, "Lost");
    EXPECT_EQ(brush->instance->name, "Paint");
    EXPECT_EQ(GetString(std::shared_ptr<TBrush>(), brush->name), "");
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

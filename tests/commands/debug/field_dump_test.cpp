#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math/matrix.h"
#include "engine/special/isosurface/field_array.h"
#include "engine/special/isosurface/fluid.h"
#include "engine/special/particles/particle_batch.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Matcher;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using FieldDumps = WorldTest;

std::string Address(const void* address) { return PointerString(address); }

TEST_F(FieldDumps, APivotHasAHeadingAndAnEmptyLineOnly) {
    const auto pivot = CreatePivot();
    CapturedLog log;
    pivot->DebugFields(0, 0);
    EXPECT_THAT(log.lines, ElementsAre(" Pivot instance: " + Address(pivot->instance), ""));
}

TEST_F(FieldDumps, TheBasePartFollowsOneStepDeeper) {
    const auto light = CreateLight(2);
    NameEntity(light, "lamp");
    CapturedLog log;
    light->DebugFields(0, 1);
    const std::string address = Address(light->instance);
    const auto& lines = log.lines;
    ASSERT_THAT(lines, Contains("   Entity instance: " + address));
    const auto entity = std::find(lines.begin(), lines.end(), "   Entity instance: " + address);
    EXPECT_THAT(std::vector(lines.begin(), entity),
                ElementsAre(" Light instance: " + address, " cast_shadow: 1", " light_type: 2",
                            " Range: 0.001", " red: 1", " green: 1", " blue: 1", " inner_ang: 0",
                            " outer_ang: 45", ""));
    EXPECT_THAT(lines, Contains("   name: lamp"));
    EXPECT_THAT(lines, Contains("   class_name: Light"));
    EXPECT_EQ(lines.back(), "");
    for (auto line = entity; line + 1 != lines.end(); ++line) EXPECT_THAT(*line, StartsWith("   "));
}

std::vector<std::string> Headings(const std::vector<std::string>& lines) {
    std::vector<std::string> headings;
    for (const std::string& line : lines) {
        const auto end = line.find(" instance: ");
        if (end != std::string::npos) headings.push_back(line.substr(0, end));
    }
    return headings;
}

TEST_F(FieldDumps, EachClassOfAnEntityHasItsPartInOrder) {
    const std::shared_ptr<TEntity> camera = CreateCamera();
    const std::shared_ptr<TEntity> sprite = CreateSprite();
    const std::shared_ptr<TEntity> bone = NewBone();
    const struct {
        std::shared_ptr<TEntity> entity;
        std::vector<std::string> headings;
    } cases[] = {
        {camera, {" Camera", "   Entity"}},
        {sprite, {" Sprite", "   Mesh", "     Entity"}},
        {bone, {" Bone", "   Entity"}},
    };
    for (const auto& [entity, headings] : cases) {
        CapturedLog log;
        entity->DebugFields(0, 1);
        EXPECT_EQ(Headings(log.lines), headings);
        CapturedLog own;
        entity->DebugFields(0, 0);
        EXPECT_EQ(Headings(own.lines), std::vector{headings.front()});
    }
    CapturedLog log;
    camera->DebugFields();
    EXPECT_THAT(log.lines, AllOf(Contains(" cls_color: 1"), Contains(" Viewport[3] = 480"),
                                 Contains(StartsWith(" frustum: ")), Contains(" zoom: 1")));
}

TEST_F(FieldDumps, TerrainsShowTheStartOfTheirArraysAndSpecialEntitiesTheirBaseParts) {
    const auto terrain = CreateTerrain(4);
    ModifyTerrain(terrain, 0, 0, 0.5f);
    const auto sphere = CreateGeosphere(8);
    const auto tree = CreateOcTree(2, 2, 2);
    const auto fluid = CreateFluid();
    const auto blob = CreateBlob(fluid, 1);
    const std::vector<float> grid(std::size_t{2} * 2 * 2, 1.0f);
    FluidArray(fluid, grid[0], 2, 2, 2);
    const auto field_array = TEntity::CreateObject(fluid->object()->field_array.get());
    const auto sprite = CreateSprite();
    const auto emitter = CreateParticleEmitter(sprite);
    ParticleTrail(sprite, 2);  // Makes the batch of the sprite's particles.
    ASSERT_EQ(engine::ParticleBatch::batch_list.size(), 1);
    const auto batch = TEntity::CreateObject(engine::ParticleBatch::batch_list.at(0));
    const auto voxels = CreateVoxelSprite(3);

    const std::string number = "-?[0-9.e+-]+";
    const auto terrain_part = [&](const std::shared_ptr<TEntity>& entity, const char* size,
                                  const char* height, const char* normals) {
        return std::vector<Matcher<std::string>>{
            " Terrain instance: " + Address(entity->instance),
            size,
            MatchesRegex(" vsize: " + number),
            MatchesRegex(" level2dzsize: " + number),
            height,
            normals ? Matcher<std::string>(MatchesRegex(" NormalsMap 0: " + number +
                                                        " 1: " + number + " 2: " + number))
                    : Matcher<std::string>(" NormalsMap: Null"),
            " eyepoint: 0",
            " ShaderMat: 0",
            "",
        };
    };
    const struct {
        std::shared_ptr<TEntity> entity;
        std::vector<std::string> headings;  ///< With the base parts.
        std::vector<Matcher<std::string>> own;
        std::vector<Matcher<std::string>> somewhere;
    } cases[] = {
        {terrain,
         {" Terrain", "   Entity"},
         terrain_part(terrain, " size: 4", " HeightMap: 0.5", "all three"),
         {"   class_name: "}},
        {sphere,
         {" Terrain", "   Entity"},
         terrain_part(sphere, " size: 4", " HeightMap: 0", "all three"),
         {}},
        {tree,
         {" Terrain", "   Entity"},
         terrain_part(tree, " size: 0", " HeightMap: Null", nullptr),
         {}},
        {fluid, {" Mesh", "   Entity"}, {}, {" no_surfs: 1", "   class_name: Fluid"}},
        {blob, {" Entity"}, {}, {" class_name: Blob"}},
        {field_array, {" Entity"}, {}, {" parent: 0"}},
        {emitter, {" Entity"}, {}, {" class_name: Emitter"}},
        {batch, {" Mesh", "   Entity"}, {}, {" no_surfs: 1", "   class_name: "}},
        {voxels, {" Mesh", "   Entity"}, {}, {" no_surfs: 3", "   class_name: VoxelSprite"}},
    };
    for (const auto& [entity, headings, own, somewhere] : cases) {
        SCOPED_TRACE(EntityClass(entity));
        CapturedLog whole;
        entity->DebugFields(0, 1);
        EXPECT_EQ(Headings(whole.lines), headings);
        for (const auto& line : somewhere) EXPECT_THAT(whole.lines, Contains(line));
        CapturedLog alone;
        entity->DebugFields(0, 0);
        EXPECT_EQ(Headings(alone.lines), std::vector{headings.front()});
        if (!own.empty()) {
            EXPECT_THAT(alone.lines, ElementsAreArray(own));
        }
    }

    CapturedLog globals;
    TTerrain::DebugGlobals();
    TTerrain::DebugGlobals(2, 0);
    EXPECT_THAT(globals.lines, ElementsAre(" Terrain: ", " Roam_Detail: 100", "",
                                           "   Terrain: ", "   Roam_Detail: 100", ""));
}

TEST_F(FieldDumps, MeshDebugLogTakesOnlyASwitch) {
    MeshDebugLog(1);
    MeshDebugLog(2);
    EXPECT_EQ(TGlobal3D::Log_3DS + TGlobal3D::Log_B3D + TGlobal3D::Log_MD2 + TGlobal3D::Log_OBJ +
                  TGlobal3D::Log_Assimp,
              5);
    MeshDebugLog(0);
    EXPECT_EQ(TGlobal3D::Log_OBJ, 0);
}

TEST_F(FieldDumps, ADumpOfAFamilyWithBonesEndsAndShowsEachMemberOnce) {
    const auto mesh = CreateCube();
    const auto child = CreatePivot(mesh);
    const auto grandchild = CreateSphere(4, child);
    const auto bone = CreateBone(mesh, mesh);
    CreateBone(mesh, bone);
    {
        // Without base parts, only the mesh's own members are followed: its bones.
        CapturedLog log;
        mesh->DebugFields(1, 0);
        EXPECT_THAT(log.lines, Contains(" bones list: " + Address(bone->instance)));
        EXPECT_THAT(log.lines, Contains("   Bone instance: " + Address(bone->instance)));
        EXPECT_THAT(log.lines, Not(Contains(StartsWith(" child_list"))));
    }
    for (const auto& [level, base] : {std::pair{1, 1}, {3, 2}}) {
        CapturedLog log;
        mesh->DebugFields(level, base);
        SCOPED_TRACE(testing::Message() << level << ", " << base);
        EXPECT_EQ(log.lines.back(), "");
        // Each object is shown once; with base parts, its entity part follows it.
        const auto headings = std::count_if(log.lines.begin(), log.lines.end(), [](auto& line) {
            return line.find(" Mesh instance: ") != std::string::npos;
        });
        EXPECT_EQ(headings, 2);
        for (const auto& entity :
             {Handle<TEntity>(child), Handle<TEntity>(grandchild), Handle<TEntity>(bone)}) {
            const std::string address = Address(entity->instance);
            const auto parts = std::count_if(log.lines.begin(), log.lines.end(), [&](auto& line) {
                return line.find(" instance: " + address) != std::string::npos;
            });
            EXPECT_EQ(parts, 2) << EntityClass(entity);
        }
    }
}

TEST_F(FieldDumps, ArraysShowOnlyTheElementsThatExist) {
    const auto mesh = CreateMesh();
    const auto surface = CreateSurface(mesh);
    {
        CapturedLog log;
        surface->DebugFields();
        EXPECT_THAT(log.lines, AllOf(Contains(" tris: 0"), Contains(" vert_coords: 0"),
                                     Contains(" no_verts: 0")));
        EXPECT_THAT(log.lines, Not(Contains(StartsWith(" vert_coords["))));
    }
    AddVertex(surface, 1, 2.5f, 3);
    AddVertex(surface, 4, 5, 6);
    AddTriangle(surface, 0, 1, 1);
    CapturedLog log;
    surface->DebugFields();
    EXPECT_THAT(log.lines, Contains(" vert_coords[0] = 1 [1] = 2.5 [2] = -3 ..."));
    EXPECT_THAT(log.lines, Contains(" tris[0] = 1 [1] = 1 [2] = 0 ..."));
    EXPECT_THAT(log.lines, Contains(" vert_tex_coords0[0] = 0 [1] = 0 ..."));
    EXPECT_THAT(log.lines, Contains(" vbo_id[5] = 0"));

    const auto texture = CreateTexture(4, 4);
    CapturedLog texture_log;
    texture->DebugFields();
    EXPECT_THAT(texture_log.lines, AllOf(Contains(" frames: 0"), Contains(" framebuffer: 0"),
                                         Contains(" width: 4"), Contains(" file: ")));
    EXPECT_THAT(texture_log.lines, Not(Contains(StartsWith(" frames["))));
}

TEST_F(FieldDumps, AMatrixIsShownRowByRow) {
    const auto matrix = NewMatPtr();
    matrix->instance->grid[4 * 3 + 1] = 7;
    CapturedLog log;
    matrix->DebugFields();
    EXPECT_THAT(log.lines, ElementsAre(" Matrix instance: " + Address(matrix->instance),
                                       " grid[0,0] = 1 [0,1] = 0 [0,2] = 0 [0,3] = 0",
                                       " grid[1,0] = 0 [1,1] = 1 [1,2] = 0 [1,3] = 0",
                                       " grid[2,0] = 0 [2,1] = 0 [2,2] = 1 [2,3] = 0",
                                       " grid[3,0] = 0 [3,1] = 7 [3,2] = 0 [3,3] = 1", ""));
}

TEST_F(FieldDumps, GlobalsOfTheWorldTheLightsAndThePick) {
    CreateLight();
    CapturedLog log;
    TGlobal3D::DebugGlobals();
    EXPECT_THAT(log.lines, AllOf(Contains(" Global: "), Contains(" fog_enabled: 0"),
                                 Contains(" ambient_red: 0.5"),
                                 Contains(" root_ent: " + Address(TGlobal3D::root_ent->instance)),
                                 Contains(" ambient_shader: 0")));
    EXPECT_EQ(log.lines.front(), " Global: ");
    EXPECT_EQ(log.lines.back(), "");

    CapturedLog lights;
    TLight::DebugGlobals(3, 1);
    EXPECT_THAT(lights.lines, AllOf(Contains("     Light: "), Contains("     no_lights: 1"),
                                    Contains("     max_lights: 8")));
    EXPECT_THAT(lights.lines, Not(Contains(StartsWith("     cast_shadow"))));

    CapturedLog picks;
    TPick::DebugGlobals();
    EXPECT_THAT(picks.lines, AllOf(Contains(" Pick: "), Contains(" picked_triangle: 0"),
                                   Contains(" picked_ent: 0")));
}

TEST_F(FieldDumps, TheWorldShowsTheCameraAndTheAmbientShaderOfTheCommands) {
    const auto camera = CreateCamera();
    const auto shader = CreateShaderMaterial("ambient");
    AmbientShader(shader);
    CapturedLog log;
    TGlobal3D::DebugGlobals(1, 0);
    const auto row = std::find(log.lines.begin(), log.lines.end(),
                               " camera_in_use: " + Address(camera->instance));
    ASSERT_NE(row, log.lines.end());
    EXPECT_EQ(*(row + 1), "   Camera instance: " + Address(camera->instance));
    ASSERT_GE(log.lines.size(), 2U);
    EXPECT_EQ(log.lines.end()[-2], " ambient_shader: " + Address(shader->instance));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) {
                                return line.starts_with(" camera_in_use: ") ||
                                       line.starts_with(" ambient_shader: ");
                            }),
              2);
}

TEST_F(FieldDumps, AReleasedWrapperWritesNothing) {
    const auto pivot = CreatePivot();
    FreeEntity(pivot);
    CapturedLog log;
    pivot->DebugFields(1, 1);
    EXPECT_THAT(log.lines, ElementsAre());
}

}  // namespace
}  // namespace lumora::test

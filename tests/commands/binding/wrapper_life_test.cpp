#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/camera.h"
#include "engine/core/scene/pivot.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/special/particles/particle_batch.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using WrapperLife = WorldTest;

TEST_F(WrapperLife, AnObjectHasOneWrapperOfItsRealType) {
    const auto light = CreateLight();
    EXPECT_EQ(TEntity::CreateObject(light->instance), light);
    EXPECT_EQ(TEntity::ent_map.ValueForKey(light->instance), light);
    EXPECT_EQ(TCamera::GetObject(light->instance), nullptr);
    EXPECT_EQ(TEntity::CreateObject(nullptr), nullptr);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TSprite>(TMesh::CreateObject(engine::Sprite::CreateSprite())));

    const std::shared_ptr<TLight> copy = CopyEntity(light);
    EXPECT_THAT(TLight::light_list.Snapshot(), ElementsAre(light, copy));
}

TEST_F(WrapperLife, TheEngineKeepsAWrapperUntilItFreesTheObject) {
    const std::weak_ptr<TPivot> pivot = CreatePivot();
    ASSERT_FALSE(pivot.expired());
    pivot.lock()->instance->FreeEntity();
    EXPECT_TRUE(pivot.expired());
}

TEST_F(WrapperLife, FreeingReleasesEverythingBelowEvenThroughUnwrappedEntities) {
    const int wrapped = TEntity::ent_map.size();
    const int matrices = TMatPtr::matptr_map.size();
    const auto top = CreatePivot();
    const auto camera = TCamera::CreateObject(
        engine::Camera::CreateCamera(engine::Pivot::CreatePivot(top->instance)));
    ShowEntity(camera);
    ASSERT_EQ(TGlobal3D::camera_in_use, camera);
    const std::shared_ptr<TMatPtr> matrix = camera->mat;
    const std::shared_ptr<TBrush> brush = camera->brush;
    EXPECT_EQ(camera->mat, matrix);

    FreeEntity(top);
    FreeEntity(top);

    EXPECT_EQ(camera->exists + matrix->exists + brush->exists, 0);
    EXPECT_EQ(matrix->instance, nullptr);
    EXPECT_FALSE(TGlobal3D::camera_in_use);
    EXPECT_TRUE(TCamera::cam_list.empty());
    EXPECT_EQ(TEntity::ent_map.size(), wrapped);
    EXPECT_EQ(TMatPtr::matptr_map.size(), matrices);
}

TEST_F(WrapperLife, AReleasedWrapperIsInertAndIsNotNull) {
    const auto gone = CreatePivot();
    const auto parent = CreatePivot();
    const auto child = CreatePivot(parent);
    NameEntity(gone, "gone");
    FreeEntity(gone);

    *gone->px = 3;
    PositionEntity(gone, 1, 2, 3);
    EXPECT_EQ(*gone->px + EntityX(gone) + EntityScaleX(gone) + *gone->parent->sx, 0);
    EXPECT_EQ(gone->px.get(), nullptr);
    EXPECT_EQ(EntityName(gone), "");
    EXPECT_FALSE(gone->mat);

    EXPECT_EQ(CreatePivot(gone), nullptr);
    EXPECT_EQ(CopyEntity(child, gone), nullptr);
    EntityParent(child, gone);
    EXPECT_EQ(child->parent, parent);
    TFormPoint(1, 0, 0, nullptr, nullptr);
    TFormPoint(2, 0, 0, gone, nullptr);
    EXPECT_EQ(TFormedX(), 1);
}

TEST_F(WrapperLife, AValueEndsWithTheWrapperThatOwnsIt) {
    const int matrices = TMatPtr::matptr_map.size();
    auto value = std::make_shared<engine::Matrix>();
    const std::weak_ptr<engine::Matrix> watch = value;
    auto wrapper = TMatPtr::Own(std::move(value));
    EXPECT_EQ(TMatPtr::GetObject(wrapper->instance), wrapper);
    wrapper.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TMatPtr::matptr_map.size(), matrices);
}

TEST_F(WrapperLife, AListCanBeWalkedWhileItsElementsAreFreed) {
    const auto first = CreatePivot();
    CreatePivot(first);
    const auto last = CreatePivot();
    std::vector<std::shared_ptr<TEntity>> visited;
    for (const auto& entity : TEntity::entity_list) {
        visited.push_back(entity);
        FreeEntity(entity);
    }
    EXPECT_THAT(visited, ElementsAre(first, last));
}

TEST_F(WrapperLife, AListCountsAndFindsOnlyTheWrappersThatItWouldWalk) {
    const auto source = CreatePivot();
    CreateLight(1, source);
    const auto copy = CopyEntity(source);  // Its lamp has no wrapper.
    const auto freed = CreatePivot();
    FreeEntity(freed);
    const auto walked = TEntity::entity_list.Snapshot();
    ASSERT_THAT(walked, testing::SizeIs(3));

    EXPECT_EQ(TEntity::entity_list.size(), 3);
    EXPECT_EQ(TEntity::entity_list.EngineCount(), 4);
    EXPECT_TRUE(TEntity::entity_list.Contains(copy));
    EXPECT_FALSE(TEntity::entity_list.Contains(freed));
    EXPECT_FALSE(TEntity::entity_list.empty());
    EXPECT_EQ(copy->child_list.size(), 0);
    EXPECT_TRUE(copy->child_list.empty());
    EXPECT_FALSE(source->child_list.empty());
    EXPECT_FALSE(source->child_list.Contains(copy));
    EXPECT_THAT(TEntity::child_list_queue.Snapshot(), ElementsAre(copy));
    EXPECT_EQ(TEntity::child_list_queue.size(), 1);
    EXPECT_TRUE(TEntity::child_list_queue.Contains(copy));
    EXPECT_FALSE(TEntity::child_list_queue.Contains(source));

    // A list that wraps what it meets counts every element.
    const auto cube = CreateCube();
    EXPECT_EQ(cube->surf_list.size(), 1);
    EXPECT_TRUE(cube->surf_list.Contains(GetSurface(cube, 1)));
}

TEST_F(WrapperLife, BirthAndDeathAreLoggedTypeByType) {
    const CapturedLog log;
    FreeEntity(CreatePivot());
    TGlobal3D::Log_New = TGlobal3D::Log_Del = 1;
    LightRange(nullptr, 1);
    CreateSprite();
    ClearWorld();
    EXPECT_THAT(log.lines, ElementsAre(" New TEntity", " New TMesh", " New TSprite", " Del TSprite",
                                       " Del TMesh", " Del TEntity"));
}

TEST_F(WrapperLife, EachTypeLogsTheLinesOfTheWrapperTypesItExtends) {
    const auto sprite = CreateSprite();
    const auto fluid = CreateFluid();
    const std::vector<std::string> entity = {" New TEntity"};
    const std::vector<std::string> mesh = {" New TEntity", " New TMesh"};
    const struct {
        const char* name;
        std::function<std::shared_ptr<TEntity>()> make;
        std::vector<std::string> lines;
    } cases[] = {
        {"pivot", [] { return CreatePivot(); }, {" New TEntity", " New TPivot"}},
        {"camera", [] { return CreateCamera(); }, {" New TEntity", " New TCamera"}},
        {"light", [] { return CreateLight(); }, {" New TEntity", " New TLight"}},
        {"bone", [&] { return CreateBone(sprite); }, {" New TEntity", " New TBone"}},
        {"fluid", [] { return CreateFluid(); }, mesh},
        {"voxel sprite", [] { return CreateVoxelSprite(2); }, mesh},
        {"particle batch",
         [&] {
             ParticleTrail(sprite, 2);  // Makes the batch of the sprite's particles.
             return TEntity::CreateObject(engine::ParticleBatch::batch_list.at(0));
         },
         mesh},
        {"blob", [&] { return CreateBlob(fluid, 1); }, entity},
        {"emitter", [&] { return CreateParticleEmitter(sprite); }, entity},
        {"terrain", [] { return CreateTerrain(4); }, entity},
        {"geosphere", [] { return CreateGeosphere(8); }, entity},
        {"octree", [] { return CreateOcTree(2, 2, 2); }, entity},
    };
    for (const auto& [name, make, lines] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> deaths;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            deaths.push_back(" Del" + line->substr(std::string(" New").size()));
        }
        const CapturedLog log;
        TGlobal3D::Log_New = TGlobal3D::Log_Del = 1;
        std::shared_ptr<TEntity> made = make();
        ASSERT_TRUE(made);
        EXPECT_EQ(log.lines, lines);
        FreeEntity(made);
        made.reset();
        TGlobal3D::Log_New = TGlobal3D::Log_Del = 0;
        EXPECT_EQ(std::vector(log.lines.begin() + static_cast<long>(lines.size()), log.lines.end()),
                  deaths);
    }
}

/// Ends before or after the engine's statics, as the linker has it.
std::vector<std::shared_ptr<Wrapper>> held_by_a_global;

void ExitWithALiveWorld(bool close_graphics) {
    static std::shared_ptr<TEntity> made_before_the_display;
    OpenGraphics3D(64, 64);
    const auto cube = CreateCube(CreateCamera());
    PositionEntity(cube, 0, 0, 5);
    RenderWorld();  // Gives the cube GL buffers.
    made_before_the_display = CopyEntity(cube);
    static const std::shared_ptr<TMatPtr> made_after_it = cube->mat;
    held_by_a_global = {cube, cube->brush, cube->rotmat, TGlobal3D::root_ent->mat,
                        TGlobal3D::Matrix_MD2};
    TGlobal3D::Log_Del = 1;
    if (close_graphics) CloseGraphics();
    std::exit(0);
}

TEST(WrapperLifeDeathTest, LiveObjectsEndCleanlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithALiveWorld(false), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ExitWithALiveWorld(true), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lumora::test

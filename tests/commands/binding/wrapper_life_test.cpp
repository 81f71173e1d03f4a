#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/camera.h"
#include "engine/core/scene/pivot.h"
#include "engine/geometry/mesh/sprite.h"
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

TEST_F(WrapperLife, SpecialEntitiesLogOnlyTheLinesOfTheirBases) {
    TGlobal3D::Log_New = 1;
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> lines;
    };
    const std::shared_ptr<TFluid> fluid = CreateFluid();
    const std::shared_ptr<TPivot> particle = CreatePivot();
    const Case cases[] = {
        {"fluid", [] { CreateFluid(); }, {" New TEntity", " New TMesh"}},
        {"voxel sprite", [] { CreateVoxelSprite(4); }, {" New TEntity", " New TMesh"}},
        {"blob", [&] { CreateBlob(fluid, 1); }, {" New TEntity"}},
        {"emitter", [&] { CreateParticleEmitter(particle); }, {" New TEntity"}},
    };
    for (const Case& test : cases) {
        const CapturedLog log;
        test.make();
        EXPECT_EQ(log.lines, test.lines) << test.name;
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

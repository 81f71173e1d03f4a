#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/light.h"
#include "engine/core/scene/pivot.h"
#include "engine/geometry/shader/shader.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/engine/scene_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr int kType = 3;

/// A world with one object of every kind that the reset frees, and with an action that waits for
/// another.
class WorldReset : public SceneTest {
protected:
    WorldReset() {
        Entity* const holder = Pivot::CreatePivot();
        Mesh* const cube = Mesh::CreateCube(holder);
        cube->EntityType(kType);
        cube->EntityPickMode(2);
        cube->Animate();
        Light::CreateLight(2);
        Camera::CreateCamera(holder);
        Global3D::Collisions(kType, kType, 1, 1);
        Constraint::CreateConstraint(*holder, *cube, 2);
        RigidBody::CreateRigidBody(*cube, *holder, *holder, *holder, *holder);
        running = Action::CreateAction(*cube, 1, nullptr, 1, 2, 3, 1);
        waiting = Action::CreateAction(*holder, 1, nullptr, 1, 2, 3, 1);
        running->AppendAction(*waiting);
        Brush::CreateBrush();
        Shader::CreateShaderMaterial("plain");
        Texture::LoadTexture(folder_.Write("cell.tga", MakeTgaFile(NumberedCells(1, 1, 2))), 0);
    }

    static std::map<std::string, int> Sizes() {
        return {{"entities", Entity::entity_list.size()},
                {"root children", Global3D::root_ent->child_list.size()},
                {"animated", Entity::animate_list.size()},
                {"cameras", Camera::cam_list.size()},
                {"lights", Light::light_list.size()},
                {"collision pairs", static_cast<int>(Global3D::collision_pair_list.size())},
                {"of the type", Entity::collision_type_list[kType].size()},
                {"pickable", Entity::pick_list.size()},
                {"constraints", Constraint::constraint_list.size()},
                {"rigid bodies", RigidBody::rigid_body_list.size()},
                {"actions", Action::action_list.size()},
                {"brushes", Brush::brush_list.size()},
                {"shaders", Shader::shader_list.size()},
                {"textures", Texture::tex_list.size()}};
    }

    Action* running = nullptr;
    Action* waiting = nullptr;

private:
    TempFolder folder_;
};

struct Selection {
    int entities, brushes, textures;
    std::vector<std::string> emptied;  ///< The lists that end empty.
};

class WorldResetSelection : public WorldReset, public testing::WithParamInterface<Selection> {};

TEST_P(WorldResetSelection, FreesOnlyTheKindsItIsAskedFor) {
    const Selection& selection = GetParam();
    std::map<std::string, int> expected = Sizes();
    for (const std::string& list : selection.emptied) {
        EXPECT_GT(expected.at(list), 0) << list;
        expected.at(list) = 0;
    }
    Global3D::ClearWorld(selection.entities, selection.brushes, selection.textures);
    EXPECT_EQ(Sizes(), expected);
}

const std::vector<std::string> kEntityLists = {
    "entities",        "root children", "animated", "cameras",     "lights",
    "collision pairs", "of the type",   "pickable", "constraints", "rigid bodies"};

INSTANTIATE_TEST_SUITE_P(Flags, WorldResetSelection,
                         testing::Values(Selection{0, 0, 0, {}}, Selection{-1, 0, 0, kEntityLists},
                                         Selection{0, 2, 0, {"brushes", "shaders"}},
                                         Selection{0, 0, 1, {"textures"}}));

TEST_F(WorldReset, ActionsAreFinishedButStayListedUntilTheNextUpdate) {
    Global3D::ClearWorld(1, 0, 0);
    EXPECT_EQ(running->act, 0);
    EXPECT_EQ(waiting->act, 0);
    EXPECT_THAT(Items(Action::action_list), testing::ElementsAre(running));

    Action::Update();
    EXPECT_TRUE(Action::action_list.empty());
    EXPECT_TRUE(Action::finished_list.Contains(*running));
}

TEST_F(WorldReset, TheEmptiedWorldDrawsWhatIsMadeAfterwards) {
    Global3D::ClearWorld(1, 1, 1);

    Camera::CreateCamera();
    AddQuad({40, 80, 160});
    EXPECT_THAT(RenderMiddle(), IsColor(40, 80, 160));
    EXPECT_EQ(Global3D::root_ent->child_list.size(), 2);
}

}  // namespace
}  // namespace lumora::test

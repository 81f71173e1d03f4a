#include "engine/geometry/mesh/sprite.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;

class SpriteViewTest : public SceneTest {
protected:
    SpriteViewTest() { sprite->PositionEntity(0, 0, 4); }

    /// Turns the camera and puts the sprite 4 in front of it.
    void Look(float pitch, float yaw, float roll) {
        camera->RotateEntity(pitch, yaw, roll);
        const Vector ahead = Entity::TFormPoint(0, 0, 4, camera, nullptr);
        sprite->PositionEntity(ahead.x, ahead.y, ahead.z);
    }

    static int Covered() { return RenderFrame().Count(IsColor(255, 255, 255)); }

    Sprite* sprite = Sprite::CreateSprite();
};

TEST_F(SpriteViewTest, EachModeFollowsItsShareOfTheCamerasRotation) {
    sprite->ScaleSprite(2, 1);
    const Frame head_on = RenderFrame();
    ASSERT_EQ(Covered(), 32 * 16);

    Look(30, 70, 90);
    EXPECT_TRUE(RenderFrame() == head_on);

    sprite->SpriteViewMode(Bits(SpriteView::kFacingWithoutRoll));
    const Frame on_end = RenderFrame();
    EXPECT_EQ(on_end.Count(IsColor(255, 255, 255)), 32 * 16);
    EXPECT_THAT(on_end.At(kMiddle, kMiddle - 14), IsColor(255, 255, 255));

    sprite->SpriteViewMode(Bits(SpriteView::kUpright));
    Look(0, 70, 0);
    EXPECT_TRUE(RenderFrame() == head_on);
    Look(60, 70, 0);
    EXPECT_NEAR(Covered(), 32 * 8, 40);  // Foreshortened by cos(60°).

    sprite->SpriteViewMode(2);
    Look(0, 0, 0);
    EXPECT_TRUE(RenderFrame() == head_on);
    Look(0, 180, 0);
    EXPECT_EQ(Covered(), 0);  // Seen from behind.
}

TEST_F(SpriteViewTest, HandleShiftsAlongTheRolledAndScaledAxes) {
    sprite->ScaleSprite(2, 1);
    sprite->HandleSprite(-1, 0);
    sprite->RotateSprite(90);
    const Frame frame = RenderFrame();
    EXPECT_EQ(frame.Count(IsColor(255, 255, 255)), 16 * 32);
    EXPECT_THAT(frame.At(kMiddle, 0), IsColor(255, 255, 255));

    Surface& batch = *Mesh::CreateMesh()->CreateSurface();
    sprite->EntityColor(10, 20, 30);
    Camera::AddTransformedSpriteToSurface(*sprite, batch);
    EXPECT_EQ(batch.CountTriangles(), 2);
    EXPECT_THAT(batch.Position(0), IsCloseTo(Vector{1, 0, 4}));
    EXPECT_THAT(batch.Position(2), IsCloseTo(Vector{-1, 4, 4}));
    EXPECT_EQ(batch.VertexV(0), 1);
    EXPECT_NEAR(batch.VertexBlue(3), 30, 0.01);
}

TEST_F(SpriteViewTest, SpriteThatReachesIntoViewIsDrawn) {
    sprite->PositionEntity(20, 0, 4);
    sprite->ScaleSprite(20, 1);
    EXPECT_EQ(Covered(), 32 * 16);
    sprite->ScaleSprite(1, 1);
    sprite->HandleSprite(20, 0);
    EXPECT_EQ(Covered(), 16 * 16);
}

}  // namespace
}  // namespace lumora::test

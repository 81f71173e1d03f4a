// Collisions as a program meets them: it moves things, updates the world and draws it, over and
// over. Each drawing makes where an entity is the start of its next sweep.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"
#include "tests/commands/command_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using engine::Vector;

constexpr int kBall = 1, kScenery = 2;
constexpr int kAsSphere = 1, kAsPolygons = 2, kAsBox = 3;
constexpr int kStop = 1, kSlide = 2, kSlideLevel = 3;

constexpr float kGravity = 0.02f;  ///< Per frame, per frame.
/// How far in front of a surface a stopped sphere is kept.
constexpr float kSkin = 0.001f;

Vector WorldPosition(Handle<TEntity> entity) {
    return {EntityX(entity, 1), EntityY(entity, 1), EntityZ(entity, 1)};
}

Vector PointInWorld(const Vector& point, Handle<TEntity> from) {
    TFormPoint(point.x, point.y, point.z, from, nullptr);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

Vector PointIn(Handle<TEntity> to, const Vector& world_point) {
    TFormPoint(world_point.x, world_point.y, world_point.z, nullptr, to);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

Vector NormalInWorld(const Vector& normal, Handle<TEntity> from) {
    TFormNormal(normal.x, normal.y, normal.z, from, nullptr);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

/// From a point of the world to the nearest point of a cube that is scaled by `half_size` and
/// then turned and moved, but not sheared.
float GapToCube(Handle<TEntity> cube, const Vector& half_size, const Vector& world_point) {
    const Vector local = PointIn(cube, world_point);
    Vector outside;
    for (int axis = 0; axis < 3; ++axis) {
        outside[axis] = (local[axis] - std::clamp(local[axis], -1.0f, 1.0f)) * half_size[axis];
    }
    return outside.Length();
}

class CollisionCommands : public CommandTest {
protected:
    /// A ball of radius 1 as it is drawn; `EntityRadius` gives its size in collisions.
    static std::shared_ptr<TMesh> MakeBall(const Vector& at, float radius_x, float radius_y = 0) {
        auto ball = CreateSphere(12);
        ScaleEntity(ball, radius_x, radius_y != 0 ? radius_y : radius_x, radius_x);
        PositionEntity(ball, at.x, at.y, at.z);
        EntityRadius(ball, radius_x, radius_y);
        EntityType(ball, kBall);
        return ball;
    }

    /// One turn of the program's loop.
    static void Frame() {
        UpdateWorld();
        RenderWorld();
    }

    /// Lets the ball fall for a while. It stops falling for a frame whenever it has hit something.
    static void Fall(Handle<TEntity> ball, int frames) {
        float speed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            speed -= kGravity;
            TranslateEntity(ball, 0, speed, 0);
            UpdateWorld();
            if (CountCollisions(ball) > 0) speed = 0;
            RenderWorld();
        }
    }
};

struct Floor {
    const char* name;
    int method;
    float radius_x, radius_y;
};

class FloorCommands : public CollisionCommands, public testing::WithParamInterface<Floor> {};

TEST_P(FloorCommands, ADroppedBallComesToRestAtItsRadius) {
    const auto [name, method, radius_x, radius_y] = GetParam();
    // Its top is at y = 0 however it is tested: the box does not scale with the entity.
    const auto floor = CreateCube();
    PositionEntity(floor, 0, -1, 0);
    ScaleEntity(floor, 10, 1, 10);
    EntityBox(floor, -10, -1, -10, 20, 2, 20);
    EntityRadius(floor, 1);
    EntityType(floor, kScenery);
    Collisions(kBall, kScenery, method, kSlide);

    const Vector above{0.3f, 6, -0.2f};
    if (method == kAsSphere) PositionEntity(floor, above.x, -1, above.z);  // Right below.
    const auto ball = MakeBall(above, radius_x, radius_y);
    RenderWorld();
    Fall(ball, 200);

    const float height = radius_y;
    EXPECT_NEAR(EntityY(ball), height + kSkin * radius_y / radius_x, 2e-4f);
    EXPECT_FLOAT_EQ(EntityX(ball), 0.3f);
    EXPECT_FLOAT_EQ(EntityZ(ball), -0.2f);
    // It keeps pressing on the floor, and the floor reports where.
    TranslateEntity(ball, 0, -kGravity, 0);
    UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_EQ(CollisionEntity(ball, 1), floor);
    EXPECT_NEAR(CollisionY(ball, 1), height - radius_y, 1e-4f);
    EXPECT_NEAR(CollisionNY(ball, 1), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, FloorCommands,
    testing::Values(Floor{"Polygons", kAsPolygons, 0.5f, 0.5f},
                    Floor{"PolygonsUnderATallEllipsoid", kAsPolygons, 0.5f, 1.5f},
                    Floor{"PolygonsUnderAFlatEllipsoid", kAsPolygons, 2, 0.25f},
                    Floor{"Box", kAsBox, 1, 1}, Floor{"Sphere", kAsSphere, 1, 1}),
    [](const auto& info) { return info.param.name; });

struct Slope {
    const char* name;
    int response;
    bool slides;
};

class SlopeCommands : public CollisionCommands, public testing::WithParamInterface<Slope> {};

TEST_P(SlopeCommands, ABallSlidesDownASlopeOnlyWhenTheResponseLetsIt) {
    const auto [name, response, slides] = GetParam();
    const auto slope = CreateCube();
    ScaleEntity(slope, 10, 1, 10);
    TurnEntity(slope, 0, 40, 25);
    PositionEntity(slope, 1, -2, 3);
    EntityType(slope, kScenery);
    Collisions(kBall, kScenery, kAsPolygons, response);

    const float radius = 0.5f;
    const auto ball = MakeBall({1.2f, 3, 2.5f}, radius);
    RenderWorld();
    Fall(ball, 40);
    const Vector landed = WorldPosition(ball);
    Fall(ball, 100);
    const Vector later = WorldPosition(ball);

    const Vector up = NormalInWorld({0, 1, 0}, slope);
    const Vector on_top = PointInWorld({0, 1, 0}, slope);
    for (const Vector& at : {landed, later}) {
        EXPECT_NEAR(up.Dot(at - on_top), radius + kSkin, 2e-3f) << "it rests on the slope";
    }
    const Vector downhill = Vector{up.x, 0, up.z}.Normalized();
    const Vector moved = later - landed;
    if (slides) {
        // Each frame it falls by one step of gravity, which the slope turns aside.
        const float cosine = up.y, sine = std::sqrt(1 - cosine * cosine);
        EXPECT_NEAR(moved.Dot(downhill), 100 * kGravity * sine * cosine, 1e-3f);
        EXPECT_NEAR(moved.Dot(downhill.Cross({0, 1, 0})), 0, 1e-3f) << "straight down the slope";
    } else {
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(moved.z, 0, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Responses, SlopeCommands,
                         testing::Values(Slope{"Slide", kSlide, true},
                                         Slope{"SlideWithoutALimit", 7, true},
                                         Slope{"SlideLevel", kSlideLevel, false},
                                         Slope{"Stop", kStop, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CollisionCommands, ABallStaysInAClosedRoomHoweverFastItGoes) {
    // Turned and scaled unevenly, with its faces turned inwards.
    const Vector half_size{4, 2.5f, 6};
    const auto room = CreateCube();
    FlipMesh(room);
    ScaleEntity(room, half_size.x, half_size.y, half_size.z);
    TurnEntity(room, 15, 30, -10);
    PositionEntity(room, 1, 2, 3);
    EntityType(room, kScenery);

    const float radius = 0.4f;
    const auto ball = MakeBall(PointInWorld({0.5f, -0.5f, 0.2f}, room), radius);
    Collisions(kBall, kScenery, kAsPolygons, kSlide);
    RenderWorld();

    std::mt19937 dice(11);
    std::uniform_real_distribution<float> any(-1, 1);
    std::uniform_real_distribution<float> power_of_ten(-3, 4);
    float closest = radius;
    int hits = 0;
    for (int frame = 0; frame < 10'000 && !HasFailure(); ++frame) {
        const Vector heading = Vector{any(dice), any(dice), any(dice)}.Normalized();
        const Vector move = heading * std::pow(10.0f, power_of_ten(dice));
        TranslateEntity(ball, move.x, move.y, move.z);
        UpdateWorld();
        hits += CountCollisions(ball) > 0;
        RenderWorld();

        // The walls are the planes where one local coordinate is 1 or -1.
        const Vector local = PointIn(room, WorldPosition(ball));
        for (int axis = 0; axis < 3; ++axis) {
            const float gap = (1 - std::abs(local[axis])) * half_size[axis];
            closest = std::min(closest, gap);
            ASSERT_GT(gap, radius - 1e-3f) << "frame " << frame << ", axis " << axis;
        }
    }
    EXPECT_GT(hits, 3'000);
    EXPECT_LT(closest, radius + 0.01f) << "it has come up to the walls";
}

struct Push {
    const char* name;
    Vector step;  ///< Of the target, each frame, along one of its axes.
    Vector ball;  ///< Where the ball waits, in the target's space.
};

class PushCommands : public CollisionCommands, public testing::WithParamInterface<Push> {};

TEST_P(PushCommands, AMovingTargetPushesABallThatStandsInItsWay) {
    const auto [name, step, ball_in_target] = GetParam();
    const Vector half_size{2, 0.5f, 1.5f};
    const auto target = CreateCube();
    ScaleEntity(target, half_size.x, half_size.y, half_size.z);
    PositionEntity(target, -1, 0, 4);
    EntityType(target, -kScenery);
    Collisions(kBall, kScenery, kAsPolygons, kSlide);

    const float radius = 0.5f;
    const auto ball = MakeBall(PointInWorld(ball_in_target, target), radius);
    const Vector start = WorldPosition(ball);
    RenderWorld();
    for (int frame = 0; frame < 40; ++frame) {
        TranslateEntity(target, step.x, step.y, step.z);
        Frame();
        ASSERT_GT(GapToCube(target, half_size, WorldPosition(ball)), radius) << "frame " << frame;
    }

    // It is carried along, just in front of the face that meets it.
    const Vector ahead = step.Normalized();
    const float face = half_size.Dot(ahead * ahead);
    const Vector ball_now = WorldPosition(ball);
    EXPECT_NEAR((ball_now - WorldPosition(target)).Dot(ahead), face + radius + kSkin, 2e-3f);
    EXPECT_GT((ball_now - start).Length(), 1);
    EXPECT_EQ(CollisionEntity(ball, 1), target);
}

INSTANTIATE_TEST_SUITE_P(Targets, PushCommands,
                         testing::Values(Push{"Sideways", {0.1f, 0, 0}, {1.5f, 0.1f, 0.2f}},
                                         Push{"Upwards", {0, 0.08f, 0}, {0.3f, 3, -0.4f}},
                                         Push{"Away", {0, 0, 0.09f}, {-0.2f, 0.1f, 1.8f}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CollisionCommands, ATurningTargetSweepsABallAside) {
    const Vector half_size{4, 0.5f, 0.25f};
    const auto arm = CreateCube();
    ScaleEntity(arm, half_size.x, half_size.y, half_size.z);
    PositionEntity(arm, 0, 0, 5);
    EntityType(arm, -kScenery);
    Collisions(kBall, kScenery, kAsPolygons, kSlide);
    const float radius = 0.5f;
    // One on each side, so that one of them is in the arm's way.
    const auto left = MakeBall({-3, 0, 4}, radius);
    const auto right = MakeBall({3, 0, 4}, radius);
    RenderWorld();

    for (int frame = 0; frame < 30; ++frame) {
        TurnEntity(arm, 0, 2, 0);
        Frame();
        for (const auto& ball : {left, right}) {
            ASSERT_GT(GapToCube(arm, half_size, WorldPosition(ball)), radius) << "frame " << frame;
        }
    }
    const float moved_left = WorldPosition(left).Distance({-3, 0, 4});
    const float moved_right = WorldPosition(right).Distance({3, 0, 4});
    EXPECT_GT(std::max(moved_left, moved_right), 1);
    EXPECT_EQ(std::min(moved_left, moved_right), 0);
}

TEST_F(CollisionCommands, ATypeGoesToTheWholeSubtreeOnlyWithARecursiveFlagOfOne) {
    for (const int recursive : {0, 1, 2, -1}) {
        const auto parent = CreatePivot();
        const auto child = CreatePivot(parent);
        const auto grandchild = CreateCube(child);
        EntityType(parent, -3, recursive);
        const int expected = recursive == 1 ? 3 : 0;
        EXPECT_EQ(GetEntityType(parent), 3);
        EXPECT_EQ(GetEntityType(child), expected) << recursive;
        EXPECT_EQ(GetEntityType(grandchild), expected) << recursive;
        EXPECT_EQ(child->instance->collision_moving, 0);
        EXPECT_EQ(parent->instance->collision_moving, 1);
        FreeEntity(parent);
    }
    // The pick mode keeps what it is given, which nothing else reads.
    const auto pivot = CreatePivot();
    EntityPickMode(pivot, 1, 5);
    EXPECT_EQ(*pivot->obscurer, 5);
}

TEST_F(CollisionCommands, ASteadyWorldUpdateAllocatesNothing) {
    const auto floor = CreateCube();
    ScaleEntity(floor, 10, 1, 10);
    PositionEntity(floor, 0, -1, 0);
    EntityType(floor, -kScenery);
    const auto wall = CreateCube();
    PositionEntity(wall, 3, 1, 0);
    EntityType(wall, kScenery);
    Collisions(kBall, kScenery, kAsPolygons, kSlide);
    Collisions(kBall, kBall, kAsSphere, kStop);
    const auto ball = MakeBall({0, 2, 0}, 0.5f);
    const auto other = MakeBall({-2, 2, 0}, 0.5f);
    RenderWorld();

    // Until the pivots are made and the lists of impacts have grown to their size.
    constexpr int kWarmUp = 50;
    std::size_t allocations = 0;
    for (int frame = 0; frame < 200; ++frame) {
        TranslateEntity(ball, 0.05f, -0.1f, 0);
        TranslateEntity(other, 0.05f, -0.1f, 0);
        TranslateEntity(floor, 0, frame % 2 ? 0.01f : -0.01f, 0);
        const std::size_t made = CountAllocations([] { UpdateWorld(); });
        if (frame >= kWarmUp) allocations += made;
        RenderWorld();
    }
    EXPECT_GT(CountCollisions(ball), 0);
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace lumora::test

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/collision/heap_records.h"
#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/sweep/sweep_results.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr TriangleCorners kFloor{{{-10, 0, -10}, {0, 0, 10}, {10, 0, -10}}};
constexpr Vector kUp{0, 1, 0};

TEST(Sweep, MeetsATriangleOnItsFaceEdgesAndCorners) {
    const struct {
        const char* what;
        Line line;
        float radius;
        std::optional<float> time;
        Vector normal;
    } cases[] = {
        {"face", {{0, 5, 0}, {0, -10, 0}}, 1, 0.4f, kUp},
        {"edge", {{0, 5, -10.6f}, {0, -10, 0}}, 1, 0.42f, {0, 0.8f, -0.6f}},
        {"corner", {{0, 5, 10.8f}, {0, -10, 0}}, 1, 0.44f, {0, 0.6f, 0.8f}},
        {"from just behind", {{0, -0.0005f, 0}, {0, -1, 0}}, 0, -0.0005f, kUp},
        {"from too far behind", {{0, -0.002f, 0}, {0, -1, 0}}, 0, {}, {}},
        {"from the back", {{0, -5, 0}, {0, 10, 0}}, 1, {}, {}},
        {"along its plane", {{0, 0.5f, -20}, {0, 0, 20}}, 1, {}, {}},
        {"falling short", {{0, 5, 0}, {0, -3.9f, 0}}, 1, {}, {}},
        {"standing still", {{0, 1, 0}, {}}, 1, {}, {}},
        {"not a number", {{0, NAN, 0}, {0, -1, 0}}, 1, {}, {}},
    };
    for (const auto& [what, line, radius, time, normal] : cases) {
        SCOPED_TRACE(what);
        CollisionHit hit;
        EXPECT_EQ(hit.SweepTriangle(line, radius, kFloor), time.has_value());
        EXPECT_NEAR(hit.time, time.value_or(1), 1e-6);
        EXPECT_THAT(hit.Normal(), IsCloseTo(normal));
    }
}

TEST(Sweep, KeepsItsPrecisionOnASmallSphereFarAway) {
    const Vector center{0, 0, 5000};
    CollisionHit hit;
    EXPECT_FALSE(hit.SweepSphere({{0.11f, 0, 0}, {0, 0, 10'000}}, 0, center, 0.1f));
    EXPECT_TRUE(hit.SweepSphere({{0.06f, 0, 0}, {0, 0, 10'000}}, 0, center, 0.1f));
    EXPECT_THAT(hit.Normal(), IsCloseTo(Vector{0.6f, 0, -0.8f}, 0.01f));
}

TEST(Sweep, MeetsEverySideOfABoxAlsoAtASlant) {
    const Box box{{-1, -1, -1}, {1, 1, 1}};
    for (int side = 0; side < 6; ++side) {
        Vector normal;
        normal[side / 2] = side % 2 ? 1 : -1;
        const Vector touching = normal * 1.5f;
        const Vector move = normal * -4 + Vector{0.3f, -0.2f, 0.1f};
        CollisionHit hit;
        EXPECT_TRUE(hit.SweepBox({touching - move / 2, move}, 0.5f, box));
        EXPECT_FLOAT_EQ(hit.time, 0.5f);
        EXPECT_EQ(hit.Normal(), normal);
    }
}

TEST(Sweep, TurnsABoxWithItsTargetButDoesNotScaleIt) {
    const auto turned = NewTransform(*NewMatrix3({0, 0, 5}, {0, 7, 0}, {-2, 0, 0}), {10, 0, 0});
    const auto line = NewLine({20, 2.5f, 0}, *NewVector(-10, 0, 0));
    CollisionSweep sweep({}, {}, {});
    sweep.SetTarget(0, {{-1, -1, -3}, {1, 3, 1}});

    ASSERT_TRUE(sweep.PickTest(*line, 0, *NewCollisionHit(), *turned, nullptr, kAsBox));
    EXPECT_THAT(last_sweep.impact, IsCloseTo(Vector{13, 2.5f, 0}));
    EXPECT_THAT(last_sweep.normal, IsCloseTo(Vector{1, 0, 0}));

    turned->axes.j = {};
    EXPECT_FALSE(sweep.PickTest(*line, 0, *NewCollisionHit(), *turned, nullptr, kAsBox));
}

/// A contact at the very start of the present segment.
CollisionHit Touching(const Vector& direction) {
    const Vector normal = direction.Normalized();
    return {0, normal.x, normal.y, normal.z};
}

TEST(SweepResponse, FollowsTheCreaseOfTwoPlanesAndStopsAtAThird) {
    for (const bool dead_end : {false, true}) {
        CollisionSweep sweep({0, -4, 3}, {}, {1, 1, 1});
        CollisionHit left = Touching({3, 1, 0}), right = Touching({-3, 1, 0});
        ASSERT_TRUE(sweep.Respond(left, kSlide));
        ASSERT_TRUE(sweep.Respond(right, kSlide));
        if (dead_end) {
            CollisionHit overhang = Touching({0, -1, -1});
            EXPECT_FALSE(sweep.Respond(overhang, kSlide));
        }
        ASSERT_TRUE(sweep.Finish());
        EXPECT_THAT(last_sweep.position, IsCloseTo(Vector{0, 0, dead_end ? 0 : 3.0f}, 0.01f));
    }
}

TEST(SweepResponse, GoesBackToItsStartWhenPinchedOrHitTooOften) {
    const Vector start{1, 2, 3};
    CollisionSweep pinched({9, 1, 3}, start, {1, 2, 1});
    CollisionHit floor = Touching(kUp), ceiling = Touching(-kUp);
    floor.time = 0.5f;
    ASSERT_TRUE(pinched.Respond(floor, kSlide));
    EXPECT_FALSE(pinched.Respond(ceiling, kSlide));
    ASSERT_TRUE(pinched.Finish());
    EXPECT_EQ(last_sweep.position, start);

    CollisionSweep bumpy({100, 1, 3}, start, {1, 1, 1});
    for (int hits = 1; hits <= CollisionSweep::kMaxHits; ++hits) {
        CollisionHit bump = Touching({-0.02f * static_cast<float>(hits), 1, 0});
        bump.time = 0.1f;
        EXPECT_EQ(bumpy.Respond(bump, kSlide), hits < CollisionSweep::kMaxHits);
    }
    ASSERT_TRUE(bumpy.Finish());
    EXPECT_EQ(last_sweep.position, start);
}

}  // namespace
}  // namespace lumora::test

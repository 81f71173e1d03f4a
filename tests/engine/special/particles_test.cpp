#include <gmock/gmock.h>

#include <vector>

#include "engine/geometry/mesh/sprite.h"
#include "engine/special/particles/particle_batch.h"
#include "engine/special/particles/particle_emitter.h"
#include "engine/special/particles/particle_random.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A hidden template sprite and an emitter at the origin that emits it along +z.
class Particles : public test::SceneTest {
protected:
    Particles() {
        ParticleRandom::Seed(1);
        sprite = Sprite::CreateSprite();
        sprite->HideEntity();
        emitter = ParticleEmitter::CreateParticleEmitter(sprite);
    }

    /// The number of living particles after each of `updates` world updates.
    std::vector<int> CountsOver(int updates) {
        std::vector<int> counts;
        for (int i = 0; i < updates; ++i) {
            Global3D::UpdateWorld();
            counts.push_back(static_cast<int>(emitter->particle_list.size()));
        }
        return counts;
    }

    Entity* First() const { return emitter->particle_list.front().ent; }

    /// Sprites in the scene: the template and the particles.
    static int Sprites() {
        int count = 0;
        for (Entity* entity : Entity::entity_list) count += entity->AsSprite() ? 1 : 0;
        return count;
    }

    Sprite* sprite = nullptr;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(Particles, AreEmittedAtTheirRateAndLiveTheirLife) {
    struct Case {
        float rate;
        std::vector<int> counts;  // Living particles after each update, with a life of 3.
    };
    const Case cases[] = {
        {2, {1, 2, 3, 3, 3, 3}},      // Faster than one per update: one every update.
        {1, {0, 1, 1, 2, 1, 2}},      // One every second update.
        {0.25f, {0, 0, 0, 0, 1, 1}},  // One every fifth.
        {0, {0, 0, 0, 0, 0, 0}},      // Never.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        emitter->FreeEntity();
        emitter = ParticleEmitter::CreateParticleEmitter(sprite);
        emitter->EmitterRate(c.rate);
        emitter->EmitterParticleLife(0, 3, 0);
        EXPECT_EQ(CountsOver(6), c.counts);
    }
    // Freeing the emitter frees its particles, and the template stays.
    emitter->FreeEntity();
    EXPECT_EQ(Sprites(), 1);
}

TEST_F(Particles, WithTheDefaultLifeDieInTheUpdateThatEmitsThem) {
    emitter->EmitterRate(2);
    EXPECT_EQ(CountsOver(3), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(Sprites(), 1);
}

TEST_F(Particles, LeaveAlongTheEmittersAxisAtItsSpeed) {
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 10, 0);
    emitter->EmitterParticleSpeed(0.5f, 0);
    emitter->PositionEntity(1, 2, 3);
    emitter->TurnEntity(0, -90, 0);  // Forward becomes +x.
    emitter->ScaleEntity(2, 2, 2);
    Global3D::UpdateWorld();
    Global3D::UpdateWorld();
    Entity* const oldest = First();
    EXPECT_THAT(std::vector({oldest->px, oldest->py, oldest->pz}),
                Pointwise(FloatNear(1e-4f), {1 + 2 * 0.5f * 2, 2.0f, 3.0f}));
    EXPECT_THAT(std::vector({oldest->EntityX(1), oldest->EntityY(1), oldest->EntityZ(1)}),
                Pointwise(FloatNear(1e-4f), {3.0f, 2.0f, 3.0f}));
}

TEST_F(Particles, AccelerateByTheirOwnCopyOfTheVectors) {
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 4, 0);
    emitter->EmitterParticleSpeed(0, 0.5f);
    emitter->EmitterVector(0, 0, 0, 0, 2, 0);  // End acceleration (0, 1, 0).
    Global3D::UpdateWorld();
    Entity* const particle = First();
    emitter->EmitterVector(0, 0, 0, 0, 0, 0);  // Reaches no particle already emitted.
    Global3D::UpdateWorld();
    // l is 0 and then 0.25: the velocity grows by 0, then 0.25.
    EXPECT_FLOAT_EQ(particle->py, 0.25f);
}

TEST_F(Particles, FollowTheirColourAlphaScaleAndTurn) {
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 4, 0);
    emitter->EmitterParticleColor(255, 0, 100, 55, 200, 0, 0, 0, 0, 0);
    emitter->EmitterParticleAlpha(1, 0.2f, 0, 0);
    emitter->EmitterParticleScale(2, 4, 1, 1, 0, 0, 0);
    emitter->EmitterParticleRotate(100, 100, 0, 0);
    Global3D::UpdateWorld();
    Global3D::UpdateWorld();
    const Sprite* const particle = First()->AsSprite();
    ASSERT_NE(particle, nullptr);
    // Its second step had life 3 of 4: h is 0.75.
    EXPECT_NEAR(particle->brush.red * 255, 255 * 0.75f + 55 * 0.25f, 1e-3);
    EXPECT_NEAR(particle->brush.green * 255, 200 * 0.25f, 1e-3);
    EXPECT_NEAR(particle->brush.blue * 255, 75, 1e-3);
    EXPECT_FLOAT_EQ(particle->brush.alpha, 0.75f + 0.05f);
    EXPECT_FLOAT_EQ(particle->scale_x, 1.75f);
    EXPECT_FLOAT_EQ(particle->scale_y, 3.25f);
    EXPECT_FLOAT_EQ(particle->angle, 200);
    for (int i = 0; i < 2; ++i) Global3D::UpdateWorld();
    EXPECT_FLOAT_EQ(particle->angle, 40);  // 400 wrapped.
}

TEST_F(Particles, ShowAfterTheirDelayEvenWithARangeOfLives) {
    emitter->EmitterRate(1);  // One every second update.
    emitter->EmitterParticleLife(2, 20, 10);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        Global3D::UpdateWorld();
        shown.push_back(emitter->particle_list.empty() || First()->hide ? 0 : 1);
    }
    EXPECT_EQ(shown, std::vector<int>({0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_GE(emitter->particle_list.back().life_drawn, 20);
    EXPECT_LT(emitter->particle_list.back().life_drawn, 30);
}

std::vector<int> calls;

TEST_F(Particles, CallTheCallersFunctionWithTheirLife) {
    calls.clear();
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 3, 0);
    emitter->EmitterParticleFunction([](Entity* particle, int life) {
        calls.push_back(life);
        if (life == 2) particle->FreeEntity();  // Not the emitter's to free any more.
        return 0;
    });
    CountsOver(2);
    EXPECT_EQ(calls, std::vector<int>({3, 2, 3}));
    EXPECT_EQ(emitter->particle_list.size(), 1);
}

TEST_F(Particles, SurviveAFunctionThatFreesTheirEmitter) {
    static ParticleEmitter* doomed = nullptr;
    doomed = emitter;
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 3, 0);
    emitter->EmitterParticleFunction([](Entity*, int) {
        if (doomed) std::exchange(doomed, nullptr)->FreeEntity();
        return 0;
    });
    Global3D::UpdateWorld();
    EXPECT_TRUE(ParticleEmitter::emitter_list.empty());
    EXPECT_EQ(Sprites(), 1);
}

TEST_F(Particles, ForgetParticlesAndTemplatesFreedElsewhere) {
    Mesh* const cube = Mesh::CreateCube();  // Not a sprite: it is neither scaled nor turned.
    emitter->particle = cube;
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 5, 0);
    emitter->EmitterParticleRotate(10, 10, 0, 0);
    CountsOver(3);
    ASSERT_EQ(emitter->particle_list.size(), 3);
    emitter->particle_list[1].ent->FreeEntity();
    cube->FreeEntity();
    EXPECT_EQ(CountsOver(2), std::vector<int>({2, 2}));
    Global3D::ClearWorld();  // Frees emitter and particles once each.
    EXPECT_EQ(Entity::store.size(), 0);
}

TEST_F(Particles, ForgetParticlesFreedElsewhereWhoseMemoryANewOneTakes) {
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 5, 0);
    CountsOver(3);
    ASSERT_EQ(emitter->particle_list.size(), 3);
    emitter->particle_list[1].ent->FreeEntity();
    emitter->particle_list[2].ent->FreeEntity();
    // The new particle may well be made where one of those two lived; it is still the newest.
    Global3D::UpdateWorld();
    std::vector<int> lives;
    for (const ParticleEmitter::Particle& record : emitter->particle_list) {
        lives.push_back(record.life);
        EXPECT_TRUE(Entity::entity_list.Contains(*record.ent));
    }
    EXPECT_EQ(lives, std::vector<int>({1, 4}));
    EXPECT_EQ(Sprites(), 3);
}

TEST_F(Particles, ForgetParticlesThatTheirFunctionFreesBeforeOrAfterItsOwn) {
    static ParticleEmitter* watched = nullptr;
    watched = emitter;
    calls.clear();
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 5, 0);
    CountsOver(3);
    emitter->EmitterRate(0);
    // The oldest frees the newest, which is not stepped; the next frees the oldest, already
    // stepped.
    emitter->EmitterParticleFunction([](Entity*, int life) {
        calls.push_back(life);
        const std::vector<ParticleEmitter::Particle>& records = watched->particle_list;
        (calls.size() == 1 ? records.back() : records.front()).ent->FreeEntity();
        return 0;
    });
    Global3D::UpdateWorld();
    EXPECT_EQ(calls, std::vector<int>({2, 3}));
    emitter->EmitterParticleFunction(nullptr);
    Global3D::UpdateWorld();
    ASSERT_EQ(emitter->particle_list.size(), 1);
    EXPECT_EQ(emitter->particle_list[0].life, 1);
    EXPECT_EQ(Sprites(), 2);
}

TEST_F(Particles, AllocateNothingOnceInFlight) {
    emitter->EmitterRate(2);
    emitter->EmitterParticleLife(0, 1000, 0);
    emitter->EmitterVariance(1);
    emitter->EmitterParticleAlpha(1, 0, 0.5f, 1);
    for (int i = 0; i < 50; ++i) Global3D::UpdateWorld();
    emitter->EmitterRate(0);
    Global3D::UpdateWorld();
    EXPECT_EQ(test::CountAllocations([] { Global3D::UpdateWorld(); }), 0);
    EXPECT_EQ(emitter->particle_list.size(), 50);
}

/// A particle sprite four units ahead and the parts of the picture that it covers.
class Batches : public Particles {
protected:
    Batches() {
        sprite->SpriteRenderMode(3);
        sprite->EntityColor(255, 0, 0);
        emitter->PositionEntity(0, 0, 4);
        emitter->EmitterRate(2);
        emitter->EmitterParticleLife(0, 100, 0);
        emitter->EmitterParticleSpeed(0, 0);
        emitter->EmitterParticleColor(255, 0, 0, 255, 0, 0, 0, 0, 0, 0);
    }

    static int Reds(const test::Frame& frame) { return frame.Count(test::IsColor(255, 0, 0)); }
};

TEST_F(Batches, DrawParticleSpritesAsPoints) {
    Global3D::UpdateWorld();
    const test::Frame frame = RenderFrame();
    EXPECT_THAT(frame.At(kMiddle, kMiddle), test::IsColor(255, 0, 0));
    // A point of 64 * 0.5 / 4 = 8 pixels across, round at its corners.
    EXPECT_GT(Reds(frame), 40);
    EXPECT_LT(Reds(frame), 8 * 8 + 1);
    EXPECT_EQ(ParticleBatch::batch_list.size(), 1);
    EXPECT_EQ(ParticleBatch::batch_list.at(0)->surf_list[0]->no_verts, 0);  // Drawn and cleared.
}

TEST_F(Batches, LeaveTrailsThatFadeAndDrift) {
    emitter->EmitterRate(0.2f);  // One particle every sixth update.
    Global3D::UpdateWorld();
    for (int i = 0; i < 5; ++i) Global3D::UpdateWorld();
    ParticleBatch* const batch = ParticleBatch::GetParticleBatch(nullptr, 0, 0);
    batch->ParticleTrail(4);
    batch->ParticleVector(0.25f, 0, 0);  // To the right, a quarter unit per render.
    RenderWorld();
    RenderWorld();
    const test::Frame frame = RenderFrame();
    // The first point has faded by three quarters and moved half a unit.
    EXPECT_EQ(batch->surf_list[0]->no_verts, 3);
    EXPECT_THAT(frame.At(kMiddle, kMiddle), test::IsColor(255, 0, 0));
    EXPECT_THAT(frame.At(kMiddle + 4, kMiddle), test::IsColor(191, 0, 0, 4));
    EXPECT_THAT(batch->surf_list[0]->vert_col[0], FloatNear(0.25f, 1e-5f));
}

TEST_F(Batches, SettleAtTheirTrailLength) {
    ParticleBatch* const batch = ParticleBatch::GetParticleBatch(nullptr, 0, 0);
    batch->ParticleTrail(10);
    batch->ParticleColor(0, 0, 0, 0);  // No fading.
    EXPECT_THAT(std::vector({batch->brush.red, batch->brush.alpha}), ElementsAre(2, 2));
    for (int i = 0; i < 5; ++i) Global3D::UpdateWorld();
    for (int i = 0; i < 30; ++i) RenderWorld();
    EXPECT_NEAR(batch->surf_list[0]->no_verts, 50, 5);
    // Points that no pass renews run out.
    emitter->FreeEntity();
    for (int i = 0; i < 60; ++i) RenderWorld();
    EXPECT_EQ(batch->surf_list[0]->no_verts, 0);
}

TEST_F(Batches, KeepNoPointsWhileHidden) {
    Global3D::UpdateWorld();
    ParticleBatch* const batch = ParticleBatch::GetParticleBatch(nullptr, 0, 0);
    batch->HideEntity();
    for (int i = 0; i < 5; ++i) RenderWorld();
    EXPECT_EQ(batch->surf_list[0]->no_verts, 0);
    batch->ShowEntity();
    EXPECT_THAT(RenderMiddle(), test::IsColor(255, 0, 0));
}

TEST_F(Batches, LeaveAnOrdinaryMeshAsItLooksAlone) {
    Texture* const texture =
        MakeTexture({{255, 255, 255}, {128, 128, 128}, {128, 128, 128}, {255, 255, 255}}, 2);
    sprite->EntityTexture(*texture);
    sprite->EntityBlend(3);
    emitter->HideEntity();
    Mesh* const quad = AddQuad({200, 100, 50}, 6);
    const test::Frame alone = RenderFrame();

    emitter->ShowEntity();
    for (int i = 0; i < 3; ++i) Global3D::UpdateWorld();
    const test::Frame with_points = RenderFrame();
    // Added to the quad, a point of 16 pixels across.
    EXPECT_THAT(with_points.At(kMiddle, kMiddle), test::IsColor(255, 100, 50));
    EXPECT_GT(with_points.Count(test::IsColor(255, 0, 0, 130)), 100);
    emitter->FreeEntity();
    EXPECT_EQ(RenderFrame(), alone);
    quad->FreeEntity();
}

}  // namespace
}  // namespace lumora::engine

#include <gmock/gmock.h>

#include "engine/commands/commands.h"
#include "engine/core/world/global3d.h"
#include "engine/special/particles/particle_batch.h"
#include "engine/special/particles/particle_emitter.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using ParticleCommands = CommandTest;

int updates_seen = 0;

TEST_F(ParticleCommands, DriveAnEmitterThroughTheWorldUpdate) {
    const auto sprite = CreateSprite();
    HideEntity(sprite);
    SpriteRenderMode(sprite, 3);
    const auto emitter = CreateParticleEmitter(sprite);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(EntityClass(emitter), "Emitter");
    EXPECT_EQ(emitter->object()->GetParent(), engine::Global3D::root_ent);
    PositionEntity(emitter, 0, 0, 4);
    EmitterRate(emitter, 1);
    EmitterParticleLife(emitter, 0, 20);
    EmitterParticleSpeed(emitter, 0);
    EmitterParticleColor(emitter, 0, 255, 0, 0, 255, 0);
    EmitterParticleFunction(emitter, [](engine::Entity*, int) { return ++updates_seen; });

    emitter->Update();  // The wrapper's own update does nothing.
    EXPECT_TRUE(emitter->object()->particle_list.empty());
    updates_seen = 0;
    for (int i = 0; i < 4; ++i) UpdateWorld();
    EXPECT_EQ(updates_seen, 1 + 1 + 2);  // Emitted in the second and the fourth update.
    EXPECT_THAT(RenderMiddle(), IsColor(0, 255, 0));

    // The batch of the particles' key, which the sprites themselves do not wrap.
    ParticleColor(sprite, 255, 0, 0, 1);
    ParticleTrail(sprite, 3);
    ParticleVector(sprite, 1, 2, 3);
    const engine::ParticleBatch* const batch = engine::ParticleBatch::batch_list.at(0);
    EXPECT_EQ(engine::ParticleBatch::batch_list.size(), 1);
    EXPECT_THAT(std::vector({batch->brush.red, batch->brush.green, batch->brush.alpha}),
                testing::ElementsAre(3, 2, 3));
    EXPECT_EQ(batch->trail, 3);
    EXPECT_EQ(batch->pz, 3);
    // A copy of a batch is a plain mesh, and wrapped as one.
    const auto batch_wrapper = TEntity::CreateObject(const_cast<engine::ParticleBatch*>(batch));
    EXPECT_NE(std::dynamic_pointer_cast<TParticleBatch>(batch_wrapper), nullptr);
    const auto copy = CopyEntity(batch_wrapper);
    EXPECT_EQ(std::dynamic_pointer_cast<TParticleBatch>(copy), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TMesh>(copy), nullptr);

    // A copied emitter is an emitter with the same settings and no particles yet.
    const auto twin = CopyEntity(emitter);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->object()->life_min, 20);
    EXPECT_TRUE(twin->object()->particle_list.empty());
    EXPECT_EQ(engine::ParticleEmitter::emitter_list.size(), 2);

    FreeEntity(emitter);
    EXPECT_FALSE(emitter->exists);
    EXPECT_EQ(engine::ParticleEmitter::emitter_list.size(), 1);
}

TEST_F(ParticleCommands, IgnoreNullsAndReleasedWrappers) {
    const auto sprite = CreateSprite();
    const auto emitter = CreateParticleEmitter(sprite);
    FreeEntity(sprite);
    EXPECT_EQ(CreateParticleEmitter(sprite), nullptr);   // A released template.
    EXPECT_NE(CreateParticleEmitter(nullptr), nullptr);  // No template: emits nothing.
    for (int i = 0; i < 3; ++i) UpdateWorld();
    EXPECT_TRUE(emitter->object()->particle_list.empty());
    FreeEntity(emitter);
    EmitterRate(emitter, 1);
    EmitterParticleColor(nullptr, 1, 2, 3, 4, 5, 6);
    ParticleColor(nullptr, 1, 2, 3, 4);
    ParticleTrail(sprite, 4);
    EXPECT_TRUE(engine::ParticleBatch::batch_list.empty());
}

TEST_F(ParticleCommands, ABatchWhoseSurfaceACallerTookAwayMakesItselfANewOne) {
    const auto sprite = CreateSprite();
    SpriteRenderMode(sprite, 3);
    PositionEntity(sprite, 0, 0, 4);
    EntityColor(sprite, 0, 0, 255);
    RenderWorld();
    ASSERT_EQ(engine::ParticleBatch::batch_list.size(), 1);
    const auto batch = std::dynamic_pointer_cast<TMesh>(
        TEntity::CreateObject(engine::ParticleBatch::batch_list.at(0)));
    ASSERT_TRUE(batch);
    batch->MeshListRemove(batch->surf_list, GetSurface(batch, 1));
    ASSERT_TRUE(batch->surf_list.empty());

    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 255));
    EXPECT_EQ(batch->surf_list.size(), 1);
}

}  // namespace
}  // namespace lumora::test

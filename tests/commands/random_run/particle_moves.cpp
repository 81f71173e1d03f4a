#include "engine/special/particles/particle_batch.h"
#include "engine/special/particles/particle_emitter.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Frees the particles that it is called with now and then, and sometimes the world's first
/// emitter, while the emitters are being stepped.
int Meddle(engine::Entity* particle, int life) {
    if (life % 7 == 3) particle->FreeEntity();
    if (life % 23 == 5 && !engine::ParticleEmitter::emitter_list.empty()) {
        engine::ParticleEmitter::emitter_list.at(0)->FreeEntity();
    }
    return 0;
}

void MakeEmitter(RandomRun& run) {
    if (!RandomRun::HasRoom()) return;
    const std::shared_ptr<TEntity> particle = run.OneIn(3) ? run.Pick() : run.Pick<TSprite>();
    const auto emitter = CreateParticleEmitter(particle, run.Parent());
    if (!emitter) return;
    EmitterRate(emitter, static_cast<float>(run.Int(0, 4)) / 2);
    EmitterParticleLife(emitter, run.Int(-1, 3), run.Int(0, 12), run.Int(-2, 6));
    run.Keep(emitter);
}

void SetEmitter(RandomRun& run) {
    const auto emitter = run.Pick<TParticleEmitter>();
    switch (run.Int(0, 9)) {
        case 0: return EmitterRate(emitter, run.Float(3));
        case 1: return EmitterParticleLife(emitter, run.Small(), run.Int(-3, 30), run.Small());
        case 2: return EmitterParticleSpeed(emitter, run.Float(1), run.Float(1));
        case 3:
            return EmitterVector(emitter, run.Float(), run.Float(), run.Float(), run.Float(),
                                 run.Float(), run.Float());
        case 4: return EmitterVariance(emitter, run.Float(2));
        case 5:
            return EmitterParticleAlpha(emitter, run.Float(2), run.Float(2), run.Float(2),
                                        run.Small());
        case 6:
            return EmitterParticleScale(emitter, run.Float(3), run.Float(3), run.Float(3),
                                        run.Float(3), run.Float(3), run.Float(3), run.Small());
        case 7:
            return EmitterParticleColor(emitter, run.Float(300), run.Float(300), run.Float(300),
                                        run.Float(300), run.Float(300), run.Float(300),
                                        run.Float(300), run.Float(300), run.Float(300),
                                        run.Small());
        case 8:
            return EmitterParticleRotate(emitter, run.Float(400), run.Float(400), run.Float(400),
                                         run.Small());
        default: EmitterParticleFunction(emitter, run.OneIn(3) ? nullptr : Meddle);
    }
}

void SetBatch(RandomRun& run) {
    const auto particle = run.Pick();
    switch (run.Int(0, 3)) {
        case 0: return SpriteRenderMode(run.Pick<TSprite>(), run.OneIn(3) ? 1 : 3);
        case 1:
            return ParticleColor(particle, run.Float(300), run.Float(300), run.Float(300),
                                 run.Float(2));
        case 2: return ParticleVector(particle, run.Float(1), run.Float(1), run.Float(1));
        default: ParticleTrail(particle, run.Int(-2, 12));
    }
}

/// Whether copies of the template bring emitters, which would multiply without end.
bool Multiplies(const engine::Entity* particle) {
    if (!particle) return false;
    if (dynamic_cast<const engine::ParticleEmitter*>(particle)) return true;
    // A registry is walked with a range-based for; it is no standard range.
    // NOLINTNEXTLINE(readability-use-anyofallof)
    for (const engine::Entity* child : particle->child_list) {
        if (Multiplies(child)) return true;
    }
    return false;
}

void MakeVoxelSprite(RandomRun& run) {
    if (!RandomRun::HasRoom()) return;
    const auto sprite = CreateVoxelSprite(run.Int(-2, 20), run.Parent());
    if (!sprite) return;
    VoxelSpriteMaterial(sprite, run.Pick<TMaterial>());
    run.Keep(sprite);
}

void Check(RandomRun& run) {
    // Other moves may give a template children at any time.
    for (engine::ParticleEmitter* emitter : engine::ParticleEmitter::emitter_list) {
        if (Multiplies(emitter->particle)) emitter->particle = nullptr;
    }
    ExpectMapped<TParticleEmitter>(run);
    ExpectMapped<TVoxelSprite>(run);
    for (const engine::ParticleEmitter* emitter : engine::ParticleEmitter::emitter_list) {
        EXPECT_TRUE(engine::Entity::entity_list.Contains(*emitter));
    }
}

const MoveFamily kParticleMoves(
    {
        {"CreateParticleEmitter", MakeEmitter, 3},
        {"emitter settings", SetEmitter, 4},
        {"particle batch settings", SetBatch, 2},
        {"CreateVoxelSprite", MakeVoxelSprite, 2},
        {"UpdateWorld with emitters", [](RandomRun&) { UpdateWorld(); }, 4},
    },
    Check);

}  // namespace
}  // namespace lumora::test

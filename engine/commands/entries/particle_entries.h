#pragma once

#include "engine/geometry/texture/texture.h"
#include "engine/special/particles/particle_batch.h"
#include "engine/special/particles/particle_emitter.h"

namespace lumora {

using engine::ParticleBatch;
using engine::ParticleEmitter;

inline ParticleEmitter* CreateParticleEmitterEntry(engine::Entity* particle,
                                                   engine::Entity* parent) {
    return ParticleEmitter::CreateParticleEmitter(particle, parent);
}

inline void EmitterVectorEntry(ParticleEmitter* emitter, float start_x, float start_y,
                               float start_z, float end_x, float end_y, float end_z) {
    if (emitter) emitter->EmitterVector(start_x, start_y, start_z, end_x, end_y, end_z);
}

inline void EmitterRateEntry(ParticleEmitter* emitter, float rate) {
    if (emitter) emitter->EmitterRate(rate);
}

inline void EmitterParticleLifeEntry(ParticleEmitter* emitter, int delay, int life,
                                     int life_range) {
    if (emitter) emitter->EmitterParticleLife(delay, life, life_range);
}

inline void EmitterParticleFunctionEntry(ParticleEmitter* emitter,
                                         ParticleEmitter::ParticleFunction function) {
    if (emitter) emitter->EmitterParticleFunction(function);
}

inline void EmitterParticleSpeedEntry(ParticleEmitter* emitter, float start, float end) {
    if (emitter) emitter->EmitterParticleSpeed(start, end);
}

inline void EmitterVarianceEntry(ParticleEmitter* emitter, float variance) {
    if (emitter) emitter->EmitterVariance(variance);
}

inline void EmitterParticleAlphaEntry(ParticleEmitter* emitter, float start, float end,
                                      float middle, int curve) {
    if (emitter) emitter->EmitterParticleAlpha(start, end, middle, curve);
}

inline void EmitterParticleScaleEntry(ParticleEmitter* emitter, float start_x, float start_y,
                                      float end_x, float end_y, float middle_x, float middle_y,
                                      int curve) {
    if (emitter) {
        emitter->EmitterParticleScale(start_x, start_y, end_x, end_y, middle_x, middle_y, curve);
    }
}

inline void EmitterParticleColorEntry(ParticleEmitter* emitter, float start_red, float start_green,
                                      float start_blue, float end_red, float end_green,
                                      float end_blue, float middle_red, float middle_green,
                                      float middle_blue, int curve) {
    if (emitter) {
        emitter->EmitterParticleColor(start_red, start_green, start_blue, end_red, end_green,
                                      end_blue, middle_red, middle_green, middle_blue, curve);
    }
}

inline void EmitterParticleRotateEntry(ParticleEmitter* emitter, float start, float end,
                                       float middle, int curve) {
    if (emitter) emitter->EmitterParticleRotate(start, end, middle, curve);
}

/// The batch that draws the particle sprite, made if there is none yet; null for no entity.
inline ParticleBatch* BatchOfEntry(engine::Entity* particle) {
    if (!particle) return nullptr;
    return ParticleBatch::GetParticleBatch(particle->brush.tex[0], particle->brush.blend,
                                           particle->order);
}

inline void ParticleColorEntry(engine::Entity* particle, float red, float green, float blue,
                               float alpha) {
    if (ParticleBatch* batch = BatchOfEntry(particle))
        batch->ParticleColor(red, green, blue, alpha);
}

inline void ParticleVectorEntry(engine::Entity* particle, float x, float y, float z) {
    if (ParticleBatch* batch = BatchOfEntry(particle)) batch->ParticleVector(x, y, z);
}

inline void ParticleTrailEntry(engine::Entity* particle, int length) {
    if (ParticleBatch* batch = BatchOfEntry(particle)) batch->ParticleTrail(length);
}

}  // namespace lumora

#include "engine/commands/wrappers/special/particles.h"

#include "engine/commands/entries/particle_entries.h"

namespace lumora {

std::shared_ptr<TParticleEmitter> TParticleEmitter::CreateParticleEmitter(
    Handle<TEntity> particle, Handle<TEntity> new_parent) {
    if (particle.released()) return nullptr;
    return CreateUnder(new_parent, CreateParticleEmitterEntry, particle->instance);
}

void TParticleEmitter::EmitterVector(float start_x, float start_y, float start_z, float end_x,
                                     float end_y, float end_z) {
    EmitterVectorEntry(object(), start_x, start_y, start_z, end_x, end_y, end_z);
}

void TParticleEmitter::EmitterRate(float rate) { EmitterRateEntry(object(), rate); }

void TParticleEmitter::EmitterParticleLife(int delay, int life, int life_range) {
    EmitterParticleLifeEntry(object(), delay, life, life_range);
}

void TParticleEmitter::EmitterParticleFunction(ParticleFunction function) {
    EmitterParticleFunctionEntry(object(), function);
}

void TParticleEmitter::EmitterParticleSpeed(float start, float end) {
    EmitterParticleSpeedEntry(object(), start, end);
}

void TParticleEmitter::EmitterVariance(float variance) { EmitterVarianceEntry(object(), variance); }

void TParticleEmitter::EmitterParticleAlpha(float start, float end, float middle, int curve) {
    EmitterParticleAlphaEntry(object(), start, end, middle, curve);
}

void TParticleEmitter::EmitterParticleScale(float start_x, float start_y, float end_x, float end_y,
                                            float middle_x, float middle_y, int curve) {
    EmitterParticleScaleEntry(object(), start_x, start_y, end_x, end_y, middle_x, middle_y, curve);
}

void TParticleEmitter::EmitterParticleColor(float start_red, float start_green, float start_blue,
                                            float end_red, float end_green, float end_blue,
                                            float middle_red, float middle_green, float middle_blue,
                                            int curve) {
    EmitterParticleColorEntry(object(), start_red, start_green, start_blue, end_red, end_green,
                              end_blue, middle_red, middle_green, middle_blue, curve);
}

void TParticleEmitter::EmitterParticleRotate(float start, float end, float middle, int curve) {
    EmitterParticleRotateEntry(object(), start, end, middle, curve);
}

}  // namespace lumora

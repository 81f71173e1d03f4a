#include "engine/commands/commands.h"
#include "engine/commands/entries/particle_entries.h"

namespace lumora {

std::shared_ptr<TParticleEmitter> CreateParticleEmitter(Handle<TEntity> particle,
                                                        Handle<TEntity> parent) {
    return TParticleEmitter::CreateParticleEmitter(particle, parent);
}

void EmitterVector(Handle<TParticleEmitter> emitter, float start_x, float start_y, float start_z,
                   float end_x, float end_y, float end_z) {
    emitter->EmitterVector(start_x, start_y, start_z, end_x, end_y, end_z);
}

void EmitterRate(Handle<TParticleEmitter> emitter, float rate) { emitter->EmitterRate(rate); }

void EmitterParticleLife(Handle<TParticleEmitter> emitter, int delay, int life, int life_range) {
    emitter->EmitterParticleLife(delay, life, life_range);
}

void EmitterParticleFunction(Handle<TParticleEmitter> emitter,
                             TParticleEmitter::ParticleFunction function) {
    emitter->EmitterParticleFunction(function);
}

void EmitterParticleSpeed(Handle<TParticleEmitter> emitter, float start, float end) {
    emitter->EmitterParticleSpeed(start, end);
}

void EmitterVariance(Handle<TParticleEmitter> emitter, float variance) {
    emitter->EmitterVariance(variance);
}

void EmitterParticleAlpha(Handle<TParticleEmitter> emitter, float start, float end, float middle,
                          int curve) {
    emitter->EmitterParticleAlpha(start, end, middle, curve);
}

void EmitterParticleScale(Handle<TParticleEmitter> emitter, float start_x, float start_y,
                          float end_x, float end_y, float middle_x, float middle_y, int curve) {
    emitter->EmitterParticleScale(start_x, start_y, end_x, end_y, middle_x, middle_y, curve);
}

void EmitterParticleColor(Handle<TParticleEmitter> emitter, float start_red, float start_green,
                          float start_blue, float end_red, float end_green, float end_blue,
                          float middle_red, float middle_green, float middle_blue, int curve) {
    emitter->EmitterParticleColor(start_red, start_green, start_blue, end_red, end_green, end_blue,
                                  middle_red, middle_green, middle_blue, curve);
}

void EmitterParticleRotate(Handle<TParticleEmitter> emitter, float start, float end, float middle,
                           int curve) {
    emitter->EmitterParticleRotate(start, end, middle, curve);
}

void ParticleColor(Handle<TEntity> particle, float red, float green, float blue, float alpha) {
    ParticleColorEntry(particle->instance, red, green, blue, alpha);
}

void ParticleVector(Handle<TEntity> particle, float x, float y, float z) {
    ParticleVectorEntry(particle->instance, x, y, z);
}

void ParticleTrail(Handle<TEntity> particle, int length) {
    ParticleTrailEntry(particle->instance, length);
}

}  // namespace lumora

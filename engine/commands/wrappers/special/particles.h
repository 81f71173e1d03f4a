#pragma once

#include <memory>

#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// Emits copies of a template entity, normally a sprite, and ages, colours, scales, turns and
/// moves them at every world update. commands.h tells what the operations do.
class TParticleEmitter : public EntityKind<TParticleEmitter, engine::ParticleEmitter> {
public:
    /// Called by `UpdateWorld` for every living particle, with the particle's engine address.
    using ParticleFunction = int (*)(engine::Entity* particle, int life);

    static std::shared_ptr<TParticleEmitter> CreateParticleEmitter(
        Handle<TEntity> particle, Handle<TEntity> new_parent = nullptr);

    void EmitterVector(float start_x, float start_y, float start_z, float end_x, float end_y,
                       float end_z);
    void EmitterRate(float rate);
    void EmitterParticleLife(int delay, int life, int life_range = 0);
    void EmitterParticleFunction(ParticleFunction function);
    void EmitterParticleSpeed(float start, float end = 0);
    void EmitterVariance(float variance);
    void EmitterParticleAlpha(float start, float end, float middle = 0, int curve = 0);
    void EmitterParticleScale(float start_x, float start_y, float end_x, float end_y,
                              float middle_x = 0, float middle_y = 0, int curve = 0);
    void EmitterParticleColor(float start_red, float start_green, float start_blue, float end_red,
                              float end_green, float end_blue, float middle_red = 0,
                              float middle_green = 0, float middle_blue = 0, int curve = 0);
    void EmitterParticleRotate(float start, float end, float middle = 0, int curve = 0);
};

/// The points of all particle sprites of one texture, blend and order. Its copies are plain
/// meshes.
class TParticleBatch : public EntityKind<TParticleBatch, engine::ParticleBatch, TMesh, TMesh> {};

}  // namespace lumora

#pragma once

#include <array>
#include <climits>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

class Sprite;

/// An entity that, once per world update, may emit a copy of a template entity (normally a
/// sprite), then ages, colours, scales, turns and moves every particle it has emitted, and frees
/// each one when its life runs out.
///
/// Lives are counted in world updates, rotation speeds in degrees per update, colours from 0 to
/// 255. The template is not owned and is never freed by the emitter.
class ParticleEmitter : public Entity {
public:
    /// Called for every living particle at every update, with its remaining life.
    using ParticleFunction = int (*)(Entity* particle, int life);

    /// One emitted particle. The vectors are copied from the emitter at emission.
    struct Particle {
        /// Owned. Something else may free it: the emitter then drops the record at its next
        /// update without touching the entity, which it knows to live only while
        /// `living_particles_` lists it.
        Entity* ent = nullptr;
        Sprite* sprite = nullptr;  ///< The same, when it is a sprite.
        int life = 0;              ///< Updates still to live.
        int life_drawn = 0;        ///< The life it was given, which the showing rule compares with.
        float vx = 0, vy = 0, vz = 0;
        Vector vec_start;
        Vector vec_end;
    };

    /// Every emitter, in creation order.
    static inline Registry<ParticleEmitter> emitter_list;

    /// A null parent means the scene root.
    static ParticleEmitter* CreateParticleEmitter(Entity* particle, Entity* parent = nullptr);
    /// Steps every emitter once, in `emitter_list` order, hidden or not.
    static void UpdateEmitters();

    ~ParticleEmitter() override;

    /// Multiplied by the speeds set at the time of the call.
    void EmitterVector(float start_x, float start_y, float start_z, float end_x, float end_y,
                       float end_z);
    /// Particles per update: one particle every 1 / `per_update` updates, rounded down, plus one.
    /// 0 emits nothing.
    void EmitterRate(float per_update);
    void EmitterParticleLife(int delay, int life, int life_range);
    void EmitterParticleFunction(ParticleFunction function) { particle_function = function; }
    void EmitterParticleSpeed(float start, float end);
    void EmitterVariance(float spread) { variance = spread; }
    /// An alpha at or below 0 leaves the particle's own alpha; above 1 counts as 1.
    void EmitterParticleAlpha(float start, float end, float middle, int curve);
    void EmitterParticleScale(float start_x, float start_y, float end_x, float end_y,
                              float middle_x, float middle_y, int curve);
    void EmitterParticleColor(float start_red, float start_green, float start_blue, float end_red,
                              float end_green, float end_blue, float middle_red, float middle_green,
                              float middle_blue, int curve);
    void EmitterParticleRotate(float start, float end, float middle, int curve);

    /// The emission and particle step of one world update.
    void Update() override;

    // ---- Fields ----

    int rate_count = 0;  ///< Updates since the last emission; stops at the largest int.
    std::vector<Particle> particle_list;  ///< Oldest first.
    Ref<Entity> particle;                 ///< The template.
    int rate = 1;                         ///< An emission happens when `rate_count` exceeds it.
    int life_delay = 0;
    int life_min = 0;
    int life_max = 0;   ///< `life_min` plus the life range.
    int life_last = 0;  ///< The life drawn at the latest emission.
    Vector vec_start;   ///< Already multiplied by `speed_start`.
    Vector vec_end;     ///< Already multiplied by `speed_end`.
    float variance = 0;
    float speed_start = 0.005f;
    float speed_end = 0;
    float alpha_start = 0, alpha_end = 0, alpha_mid = 0;
    float alpha_curve = 0;  ///< Above 0: a quadratic curve through the middle value.
    Vector color_start{255, 255, 255}, color_end{255, 255, 255}, color_mid{255, 255, 255};
    float color_curve = 0;
    std::array<float, 2> scale_start{1, 1}, scale_end{1, 1}, scale_mid{1, 1};  ///< x and y.
    float scale_curve = 0;
    float rot_start = 0, rot_end = 0, rot_mid = 0;
    float rot_curve = 0;
    ParticleFunction particle_function = nullptr;

protected:
    Entity* Duplicate() override;
    bool NamesRootAsParent() const override { return true; }

private:
    enum class Verdict { kKeep, kDrop };
    using LivingWalk = Registry<Entity>::Iterator;

    void Emit();
    /// Ages and moves one living particle, or frees it when its life has run out.
    /// `living` stands on its entity in `living_particles_`.
    Verdict Step(Particle& record, const LivingWalk& living);
    /// Drops the records of particles freed elsewhere.
    void ForgetFreedParticles();
    void FreeParticles();

    /// The entities of `particle_list` that still live, in the same order: one that is freed
    /// leaves by itself. Only `Emit` adds to it. Two lists, walked in step, because a particle may
    /// be freed by other code than the emitter's, and a record's bare pointer cannot tell that.
    Registry<Entity> living_particles_;
    bool updating_ = false;
};

}  // namespace lumora::engine

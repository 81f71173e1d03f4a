#include "engine/special/particles/particle_emitter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/geometry/mesh/sprite.h"
#include "engine/special/particles/particle_random.h"

namespace lumora::engine {
namespace {

constexpr double kNoVariance = 1e-9;
constexpr float kPerDraw = 3.0518509e-5f;  // One draw step of `ParticleRandom`, as a fraction.
constexpr long double kFullTurn = 360;

/// How many records ahead the step loads the particles that it will touch.
constexpr std::size_t kPrefetchDistance = 8;

/// Asks the cache for what a step of a living particle reads and writes, and no more: the
/// update of many particles waits on memory, not on arithmetic. Harmless for one that is gone.
void Prefetch(const ParticleEmitter::Particle& record) {
    const Entity* const ent = record.ent;
    // The translation of `mat` and the position, which follows it and may begin the next line.
    __builtin_prefetch(ent->mat.data() + std::ptrdiff_t{Matrix::kTranslationRow} * 4, 1);
    __builtin_prefetch(&ent->pz, 1);
    __builtin_prefetch(&ent->brush.red, 1);
    if (record.sprite) __builtin_prefetch(&record.sprite->angle, 1);
}

/// The sprite's angle after a turn, within one full turn either way.
long double Turned(float angle, float turn) {
    // Within a turn, fmod would give the sum back unchanged.
    const long double sum = static_cast<long double>(angle) + turn;
    return sum > -kFullTurn && sum < kFullTurn ? sum : std::fmod(sum, kFullTurn);
}

/// Whether the walk over the living particles stands on `ent`, which it only compares: `ent` may
/// have been freed.
bool StandsOn(const Registry<Entity>::Iterator& living, const Entity* ent) {
    return living != std::default_sentinel && *living == ent;
}

int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

/// The value at `h` (1 at birth, 0 at death), straight from the end to the start value or, with a
/// curve, through the middle value.
float Animated(float start, float end, float middle, float curve, float h) {
    const float l = 1 - h;
    if (curve > 0) return (middle * l + start * h) * h + (middle * h + end * l) * l;
    return start * h + end * l;
}

}  // namespace

ParticleEmitter* ParticleEmitter::CreateParticleEmitter(Entity* particle, Entity* parent) {
    ParticleEmitter* const emitter = Spawn<ParticleEmitter>("Emitter", parent);
    emitter->particle = particle;
    emitter_list.Append(*emitter);
    return emitter;
}

void ParticleEmitter::UpdateEmitters() {
    // An emitter that a particle function makes steps from the next update on.
    for (ParticleEmitter* emitter : emitter_list.Snapshot()) emitter->Update();
}

ParticleEmitter::~ParticleEmitter() { FreeParticles(); }

void ParticleEmitter::FreeParticles() {
    // Freeing runs end-of-life hooks, which may reach this emitter again.
    particle_list.clear();
    for (Entity* ent : living_particles_) ent->FreeEntity();
}

void ParticleEmitter::ForgetFreedParticles() {
    // The records of the living follow the list in order. No address is both in the list and in
    // a record of the dead, as long as no particle has been made since they died.
    LivingWalk living = living_particles_.begin();
    std::size_t kept = 0;
    for (Particle& record : particle_list) {
        if (!StandsOn(living, record.ent)) continue;
        ++living;
        particle_list[kept++] = record;
    }
    particle_list.resize(kept);
}

Entity* ParticleEmitter::Duplicate() {
    const auto settings = [](auto& e) {
        return std::tie(e.brush, e.particle, e.rate, e.life_delay, e.life_min, e.life_max,
                        e.life_last, e.vec_start, e.vec_end, e.variance, e.speed_start, e.speed_end,
                        e.alpha_start, e.alpha_end, e.alpha_mid, e.alpha_curve, e.color_start,
                        e.color_end, e.color_mid, e.color_curve, e.scale_start, e.scale_end,
                        e.scale_mid, e.scale_curve, e.rot_start, e.rot_end, e.rot_mid, e.rot_curve,
                        e.particle_function);
    };
    ParticleEmitter* const copy = store.Make<ParticleEmitter>();
    settings(*copy) = settings(*this);
    emitter_list.Append(*copy);
    return copy;
}

void ParticleEmitter::EmitterVector(float start_x, float start_y, float start_z, float end_x,
                                    float end_y, float end_z) {
    vec_start = Vector{start_x, start_y, start_z} * speed_start;
    vec_end = Vector{end_x, end_y, end_z} * speed_end;
}

void ParticleEmitter::EmitterRate(float per_update) {
    const double interval = 1.0 / per_update;
    // A rate of 0, or one too small for an int, never emits.
    if (std::isnan(interval) || interval >= INT_MAX) {
        rate = INT_MAX;
    } else {
        rate = interval <= INT_MIN ? INT_MIN : static_cast<int>(interval);
    }
}

void ParticleEmitter::EmitterParticleLife(int delay, int life, int life_range) {
    life_delay = delay;
    life_min = life;
    life_max = SaturatedInt(std::int64_t{life} + life_range);
}

void ParticleEmitter::EmitterParticleSpeed(float start, float end) {
    speed_start = start;
    speed_end = end;
}

void ParticleEmitter::EmitterParticleAlpha(float start, float end, float middle, int curve) {
    std::tie(alpha_start, alpha_end, alpha_mid) = std::tuple(start, end, middle);
    alpha_curve = static_cast<float>(curve);
}

void ParticleEmitter::EmitterParticleScale(float start_x, float start_y, float end_x, float end_y,
                                           float middle_x, float middle_y, int curve) {
    std::tie(scale_start[0], scale_start[1]) = std::tuple(start_x, start_y);
    std::tie(scale_end[0], scale_end[1]) = std::tuple(end_x, end_y);
    std::tie(scale_mid[0], scale_mid[1]) = std::tuple(middle_x, middle_y);
    scale_curve = static_cast<float>(curve);
}

void ParticleEmitter::EmitterParticleColor(float start_red, float start_green, float start_blue,
                                           float end_red, float end_green, float end_blue,
                                           float middle_red, float middle_green, float middle_blue,
                                           int curve) {
    color_start = {start_red, start_green, start_blue};
    color_end = {end_red, end_green, end_blue};
    color_mid = {middle_red, middle_green, middle_blue};
    color_curve = static_cast<float>(curve);
}

void ParticleEmitter::EmitterParticleRotate(float start, float end, float middle, int curve) {
    std::tie(rot_start, rot_end, rot_mid) = std::tuple(start, end, middle);
    rot_curve = static_cast<float>(curve);
}

void ParticleEmitter::Update() {
    if (updating_) return;  // A particle function that updates the world.
    updating_ = true;
    const Ref<Entity> self = this;

    // Before a new particle can be made where one of them lived.
    if (std::cmp_not_equal(living_particles_.size(), particle_list.size())) ForgetFreedParticles();
    if (rate_count < INT_MAX) ++rate_count;
    if (hide == 0 && rate_count > rate) {
        rate_count = 0;
        Emit();
    }

    // Living records move to the front as the walk goes, so that the order stays. A walk over
    // `living_particles_` keeps pace: a record whose entity is not the next one there was freed by
    // a particle function. One that a step frees leaves the list, and that walk steps back.
    LivingWalk living = living_particles_.begin();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < particle_list.size(); ++index) {
        if (index + kPrefetchDistance < particle_list.size()) {
            Prefetch(particle_list[index + kPrefetchDistance]);
        }
        Particle& record = particle_list[index];
        if (!StandsOn(living, record.ent)) continue;
        const Verdict verdict = Step(record, living);
        if (!self) return;  // The particle function freed the emitter.
        ++living;
        if (verdict == Verdict::kDrop) continue;
        if (kept != index) particle_list[kept] = particle_list[index];
        ++kept;
    }
    particle_list.resize(kept);
    updating_ = false;
}

void ParticleEmitter::Emit() {
    if (!particle) return;
    Entity* const ent = particle->CopyEntity(nullptr);
    if (!ent) return;
    ent->hide = 1;

    std::int64_t life = life_min;
    if (life_max != life_min) life += ParticleRandom::Next() % (std::int64_t{life_max} - life_min);
    life_last = SaturatedInt(life);

    const Vector origin = WorldPosition();
    ent->px = origin.x;
    ent->py = origin.y;
    ent->pz = origin.z;

    Vector direction{0, 0, speed_start};
    if (variance > kNoVariance) {
        const float half = variance * 0.5f;
        direction.x = static_cast<float>(ParticleRandom::Next()) * (variance * kPerDraw) - half;
        direction.y = static_cast<float>(ParticleRandom::Next()) * (variance * kPerDraw) - half;
        direction.z = static_cast<float>(ParticleRandom::Next()) * (kPerDraw * variance) +
                      (speed_start - half);
    }
    const Matrix& m = mat;
    const float w = m[3] + m[7] + m[11] + m[15];
    const Vector d{direction.x, direction.y, -direction.z};
    living_particles_.Append(*ent);
    Particle record;
    record.ent = ent;
    record.sprite = ent->AsSprite();
    record.life = life_last;
    record.life_drawn = life_last;
    record.vx = (m[0] * d.x + m[4] * d.y + m[8] * d.z) / w;
    record.vy = (m[1] * d.x + m[5] * d.y + m[9] * d.z) / w;
    record.vz = -((m[2] * d.x + m[6] * d.y + m[10] * d.z) / w);
    record.vec_start = vec_start;
    record.vec_end = vec_end;
    particle_list.push_back(record);
}

ParticleEmitter::Verdict ParticleEmitter::Step(Particle& record, const LivingWalk& living) {
    Entity* const ent = record.ent;
    if (record.life < 1) {
        ent->FreeEntity();
        return Verdict::kDrop;
    }

    const float h =
        life_max < 1 ? 1 : static_cast<float>(record.life) / static_cast<float>(life_max);
    const float l = 1 - h;
    if (std::int64_t{record.life} == std::int64_t{record.life_drawn} - life_delay) ent->hide = 0;

    const float alpha = std::min(Animated(alpha_start, alpha_end, alpha_mid, alpha_curve, h), 1.0f);
    if (alpha > 0) ent->brush.BrushAlpha(alpha);
    // The entity lives, so it is still what it was made as.
    Sprite* const sprite = record.sprite;
    if (sprite) {
        const float x = Animated(scale_start[0], scale_end[0], scale_mid[0], scale_curve, h);
        const float y = Animated(scale_start[1], scale_end[1], scale_mid[1], scale_curve, h);
        if (x > 0 && y > 0) sprite->ScaleSprite(x, y);
    }
    ent->brush.BrushColor(Animated(color_start.x, color_end.x, color_mid.x, color_curve, h),
                          Animated(color_start.y, color_end.y, color_mid.y, color_curve, h),
                          Animated(color_start.z, color_end.z, color_mid.z, color_curve, h));
    if (sprite) {
        const float turn = Animated(rot_start, rot_end, rot_mid, rot_curve, h);
        const auto angle = static_cast<float>(Turned(sprite->angle, turn));
        if (angle > -kFullTurn && angle < kFullTurn) sprite->RotateSprite(angle);
    }

    if (particle_function) {
        const Ref<Entity> watched = this;
        Callout::Run(particle_function, ent, record.life);
        // Freeing this particle takes it out of the list, and the walk steps back.
        if (!watched || !StandsOn(living, ent)) return Verdict::kDrop;
    }

    record.vx += record.vec_start.x * h + record.vec_end.x * l;
    record.vy += record.vec_start.y * h + record.vec_end.y * l;
    record.vz += record.vec_start.z * h + record.vec_end.z * l;
    ent->px += record.vx;
    ent->py += record.vy;
    ent->pz += record.vz;
    ent->mat.SetTranslate({ent->px, ent->py, -ent->pz});
    record.life -= 1;
    return Verdict::kKeep;
}

}  // namespace lumora::engine

// What the world update costs for particles in flight, and how that grows with their number.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/special/particles/particle_emitter.h"

namespace lumora::engine {
namespace {

constexpr int kFewParticles = 10'000;
constexpr int kManyParticles = 100'000;
constexpr int kParticlesPerEmitter = 100;
/// What ten times the particles may cost at most.
constexpr double kMostGrowth = 15;

/// Emitters in a row, each with `kParticlesPerEmitter` sprites in flight that live on and on, and
/// no further emission.
class Fountain {
public:
    explicit Fountain(int particles) {
        Sprite* const sprite = Sprite::CreateSprite();
        sprite->HideEntity();
        for (int i = 0; i < particles / kParticlesPerEmitter; ++i) {
            ParticleEmitter* const emitter = ParticleEmitter::CreateParticleEmitter(sprite);
            emitter->PositionEntity(static_cast<float>(i), 0, 0);
            emitter->EmitterRate(2);
            emitter->EmitterParticleLife(0, 1'000'000, 0);
            emitter->EmitterParticleSpeed(0.01f, 0.001f);
            emitter->EmitterVector(0, 0, 0, 0, -1, 0);
            emitter->EmitterVariance(0.5f);
            emitter->EmitterParticleColor(255, 200, 0, 100, 0, 0, 0, 0, 0, 0);
            emitter->EmitterParticleAlpha(1, 0, 0, 0);
        }
        for (int i = 0; i < kParticlesPerEmitter; ++i) ParticleEmitter::UpdateEmitters();
        for (ParticleEmitter* emitter : ParticleEmitter::emitter_list) emitter->EmitterRate(0);
    }
    ~Fountain() { Global3D::ClearWorld(); }
    Fountain(const Fountain&) = delete;
    Fountain& operator=(const Fountain&) = delete;

    static int InFlight() {
        int count = 0;
        for (const ParticleEmitter* emitter : ParticleEmitter::emitter_list) {
            count += static_cast<int>(emitter->particle_list.size());
        }
        return count;
    }
};

void Update(benchmark::State& state) {
    const Fountain fountain(static_cast<int>(state.range(0)));
    if (Fountain::InFlight() != state.range(0)) state.SkipWithError("particles missing");
    for (auto _ : state) ParticleEmitter::UpdateEmitters();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Update)->Arg(kFewParticles)->Arg(kManyParticles)->Unit(benchmark::kMillisecond);

/// Reports as `ratio` how much more ten times the particles cost; linear growth gives 10.
void Growth(benchmark::State& state) {
    const auto seconds_per_update = [](const Fountain&) {
        constexpr int kUpdates = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kUpdates; ++i) ParticleEmitter::UpdateEmitters();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        {
            const Fountain fountain(kFewParticles);
            few += seconds_per_update(fountain);
        }
        const Fountain fountain(kManyParticles);
        many += seconds_per_update(fountain);
    }
    state.counters["ratio"] = many / few;
    state.counters["limit"] = kMostGrowth;
}
BENCHMARK(Growth)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine

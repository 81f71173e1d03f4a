#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/scene/entity.h"
#include "tests/commands/command_test.h"
#include "tests/engine/engine_reset.h"

namespace lumora::test {
namespace {

// Every callback that the engine runs during `RenderWorld` or `UpdateWorld`, made to do one deed
// to the world at each call: the engine must neither follow a freed object nor keep going.

enum class Deed {
    kNothing,
    kFreeOwner,  ///< The entity drawn or stepped, or the post effect's camera.
    kFreeOther,  ///< Another of its kind, with the same callback.
    kFreeOwn,    ///< The shader that runs the callback; for particles, the particle.
    kClearWorld,
    kMakeCamera,    ///< Which the render must not take in.
    kMakeAnother,   ///< Of its kind, with the same callback, which must not run until later.
    kDropFunction,  ///< Replaces the callback with null while it runs.
    kRenderAgain,   ///< From inside: does nothing.
};

/// The world that one kind of callback acts on.
struct Scene {
    Deed deed = Deed::kNothing;
    int calls = 0;
    std::shared_ptr<TEntity> owner, other;
    std::shared_ptr<TShader> shader;
    std::shared_ptr<TPostFX> postfx;
    engine::Entity* particle = nullptr;  ///< The one being stepped.
    std::function<void()> make_another, drop_function;
    /// What the deeds freed, which must be gone once the render or update returns.
    std::vector<engine::Ref<engine::Object>> freed;
    std::vector<std::shared_ptr<TEntity>> freed_wrappers;
};

Scene* scene = nullptr;

/// Past this many calls a callback does nothing more, so that a walk that would go on for ever
/// stops, with more calls than the world without deeds gives.
constexpr int kMostDeeds = 64;

void Free(const std::shared_ptr<TEntity>& entity) {
    if (entity->instance) scene->freed.emplace_back(entity->instance);
    scene->freed_wrappers.push_back(entity);
    FreeEntity(entity);
    // The same callback goes on using it.
    PositionEntity(entity, 1, 2, 3);
    EXPECT_EQ(CountChildren(entity), 0);
    FreeEntity(entity);
}

void DoDeed() {
    if (++scene->calls > kMostDeeds) return;
    switch (scene->deed) {
        case Deed::kNothing: break;
        case Deed::kFreeOwner: Free(scene->owner); break;
        case Deed::kFreeOther: Free(scene->other); break;
        case Deed::kFreeOwn:
            if (scene->particle) {
                scene->freed.emplace_back(scene->particle);
                scene->particle->FreeEntity();
            } else {
                if (scene->shader->instance) scene->freed.emplace_back(scene->shader->instance);
                FreeShader(scene->shader);
                FreeShader(scene->shader);
            }
            break;
        case Deed::kClearWorld:
            for (engine::Entity* entity : engine::Entity::entity_list)
                scene->freed.emplace_back(entity);
            ClearWorld();
            break;
        case Deed::kMakeCamera: CreateCamera(); break;
        case Deed::kMakeAnother: scene->make_another(); break;
        case Deed::kDropFunction: scene->drop_function(); break;
        case Deed::kRenderAgain:
            RenderWorld();
            UpdateWorld();
            break;
    }
}

/// Holds memory of its own, which it reads after the deed: a callback destroyed while it runs
/// shows under the address sanitizer.
std::function<void()> Callback() {
    return [held = std::make_shared<std::string>("held")] {
        DoDeed();
        EXPECT_EQ(*held, "held");
    };
}

float Field(float x, float y, float z) {
    DoDeed();
    return 2 - (x * x + y * y + (z - 5) * (z - 5));
}

int Step(engine::Entity* particle, int /*life*/) {
    scene->particle = particle;
    DoDeed();
    scene->particle = nullptr;
    return 0;
}

// ---- The kinds of callback ----

void ShadedCubes(Scene& s, bool before) {
    const auto shaded_cube = [before] {
        const auto shader = CreateShaderMaterial("called");
        ShaderFunction(shader, before ? Callback() : nullptr, before ? nullptr : Callback());
        const auto cube = CreateCube();
        PositionEntity(cube, 0, 0, 5);
        ShadeEntity(cube, shader);
        return std::pair(cube, shader);
    };
    std::tie(s.owner, s.shader) = shaded_cube();
    s.other = shaded_cube().first;
    s.make_another = [&s] { CopyEntity(s.owner); };
    s.drop_function = [&s] { ShaderFunction(s.shader, nullptr, nullptr); };
}

void Fluids(Scene& s) {
    const auto fluid = [] {
        const auto made = CreateFluid();
        FluidFunction(made, Field);
        return made;
    };
    s.owner = fluid();
    s.other = fluid();
    s.shader = CreateShaderMaterial("fluid");
    ShadeEntity(s.owner, s.shader);
    s.make_another = fluid;
    s.drop_function = [&s] { FluidFunction(std::dynamic_pointer_cast<TFluid>(s.owner), nullptr); };
}

void Emitters(Scene& s) {
    const auto sprite = CreateSprite();
    HideEntity(sprite);
    const auto emitter = [&sprite] {
        const auto made = CreateParticleEmitter(sprite);
        EmitterRate(made, 2);  // One at every update.
        EmitterParticleLife(made, 0, 20);
        EmitterParticleFunction(made, Step);
        return made;
    };
    s.owner = emitter();
    s.other = emitter();
    s.make_another = [&s] { CopyEntity(s.owner); };
    s.drop_function = [&s] {
        EmitterParticleFunction(std::dynamic_pointer_cast<TParticleEmitter>(s.owner), nullptr);
    };
}

std::shared_ptr<TPostFX> PostEffect(Handle<TCamera> seen) {
    const auto postfx = CreatePostFX(seen);
    AddRenderTarget(postfx, 0, 1);
    PostFXBuffer(postfx, 0, 0, 1);
    PostFXFunction(postfx, 0, Callback());
    return postfx;
}

void PostEffects(Scene& s) {
    const auto seen = CreateCamera();
    s.owner = seen;
    s.postfx = PostEffect(seen);
    s.shader = CreateShaderMaterial("pass");
    PostFXShader(s.postfx, 0, s.shader);
    const auto other = CreateCamera();
    s.other = other;
    PostEffect(other);
    s.make_another = [&s] { PostEffect(std::dynamic_pointer_cast<TCamera>(s.owner)); };
    s.drop_function = [&s] { PostFXFunction(s.postfx, 0, nullptr); };
}

struct Kind {
    const char* name;
    void (*build)(Scene&);
    bool updates;  ///< Called from `UpdateWorld`, else from `RenderWorld`.
};

const Kind kKinds[] = {
    {"ShaderBefore", [](Scene& s) { ShadedCubes(s, true); }, false},
    {"ShaderAfter", [](Scene& s) { ShadedCubes(s, false); }, false},
    {"FluidField", Fluids, false},
    {"Particle", Emitters, true},
    {"PostEffect", PostEffects, false},
};

const Deed kDeeds[] = {Deed::kFreeOwner,    Deed::kFreeOther,  Deed::kFreeOwn,
                       Deed::kClearWorld,   Deed::kMakeCamera, Deed::kMakeAnother,
                       Deed::kDropFunction, Deed::kRenderAgain};

const char* const kDeedNames[] = {"Nothing",     "FreeOwner",    "FreeOther",
                                  "FreeOwn",     "ClearWorld",   "MakeCamera",
                                  "MakeAnother", "DropFunction", "RenderAgain"};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(Deed deed, std::ostream* out) { *out << kDeedNames[static_cast<int>(deed)]; }

class WorldCallbacks : public CommandTest,
                       public testing::WithParamInterface<std::tuple<Kind, Deed>> {
protected:
    ~WorldCallbacks() override { scene = nullptr; }

    /// Builds the kind's world, lets its callbacks do the deed through one render or update,
    /// and gives the number of calls.
    int Run(Scene& s, Deed deed) {
        scene = &s;
        std::get<Kind>(GetParam()).build(s);
        s.deed = deed;
        if (std::get<Kind>(GetParam()).updates) {
            UpdateWorld();
        } else {
            RenderWorld();
        }
        return s.calls;
    }
};

TEST_P(WorldCallbacks, MayChangeTheWorldWhileTheEngineWalksIt) {
    Scene plain;
    const int calls_without_deeds = Run(plain, Deed::kNothing);
    ASSERT_GT(calls_without_deeds, 0);
    ClearWorld();
    FreeEverything();
    camera = CreateCamera();

    Scene changing;
    const int calls = Run(changing, std::get<Deed>(GetParam()));
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, calls_without_deeds) << "a walk took in what a callback made";
    for (const engine::Ref<engine::Object>& freed : changing.freed) EXPECT_EQ(freed.get(), nullptr);
    for (const auto& wrapper : changing.freed_wrappers) EXPECT_EQ(wrapper->instance, nullptr);

    // What is left draws and steps as ever.
    changing.deed = Deed::kNothing;
    RenderWorld();
    UpdateWorld();
}

INSTANTIATE_TEST_SUITE_P(EveryCallbackAndDeed, WorldCallbacks,
                         testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(kDeeds)),
                         [](const testing::TestParamInfo<std::tuple<Kind, Deed>>& info) {
                             return testing::PrintToString(std::get<Kind>(info.param)) +
                                    testing::PrintToString(std::get<Deed>(info.param));
                         });

}  // namespace
}  // namespace lumora::test

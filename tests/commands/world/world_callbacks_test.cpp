#include <gtest/gtest.h>

#include <array>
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
    kFreeOwner,  ///< What the callback is for: drawn, stepped, or the post effect's camera.
    kFreeOther,  ///< The other of the two, which has a callback of its own.
    kFreeOwn,    ///< The shader that the callback runs with; for particles, the particle.
    kClearWorld,
    kMakeCamera,    ///< Which the render must not take in.
    kMakeAnother,   ///< Of its kind, with the same callback, which must not run until later.
    kDropFunction,  ///< Replaces the callback with null while it runs.
    kRenderAgain,   ///< From inside, in every way there is: does nothing.
    kFreeTarget,    ///< The texture being drawn into, and the camera that draws.
};

/// The world that one kind of callback acts on: two of a kind, each with a callback of its own.
struct Scene {
    Deed deed = Deed::kNothing;
    int calls = 0;
    /// What is drawn or stepped, or the post effect's camera.
    std::array<std::shared_ptr<TEntity>, 2> entity;
    std::array<std::shared_ptr<TShader>, 2> shader;
    engine::Entity* particle = nullptr;  ///< The one being stepped.
    std::shared_ptr<TCamera> camera;
    std::shared_ptr<TTexture> texture;  ///< What the camera draws into, for that way of drawing.
    std::function<void(int)> make_another, drop_function;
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

/// The deed of the callback of `entity[mine]`.
void DoDeed(int mine) {
    if (++scene->calls > kMostDeeds) return;
    switch (scene->deed) {
        case Deed::kNothing: break;
        case Deed::kFreeOwner: Free(scene->entity[mine]); break;
        case Deed::kFreeOther: Free(scene->entity[1 - mine]); break;
        case Deed::kFreeOwn:
            if (scene->particle) {
                scene->freed.emplace_back(scene->particle);
                scene->particle->FreeEntity();
            } else if (const auto& shader = scene->shader[mine]) {
                if (shader->instance) scene->freed.emplace_back(shader->instance);
                FreeShader(shader);
                FreeShader(shader);
            }
            break;
        case Deed::kClearWorld:
            for (engine::Entity* entity : engine::Entity::entity_list) {
                scene->freed.emplace_back(entity);
            }
            ClearWorld();
            break;
        case Deed::kMakeCamera: CreateCamera(); break;
        case Deed::kMakeAnother: scene->make_another(mine); break;
        case Deed::kDropFunction: scene->drop_function(mine); break;
        case Deed::kRenderAgain:
            RenderWorld();
            UpdateWorld();
            CameraToTex(scene->texture, scene->camera);
            if (const auto mesh = std::dynamic_pointer_cast<TMesh>(scene->entity[mine])) {
                mesh->Render();
            }
            scene->camera->Render();
            break;
        case Deed::kFreeTarget:
            if (const auto& texture = scene->texture; texture->instance) {
                scene->freed.emplace_back(texture->instance);
                FreeTexture(texture);
                FreeTexture(texture);
            }
            if (const auto& camera = scene->camera; camera->instance) {
                scene->freed.emplace_back(camera->instance);
                FreeEntity(camera);
            }
            break;
    }
}

/// Holds memory of its own, which it reads after the deed: a callback destroyed while it runs
/// shows under the address sanitizer.
std::function<void()> Callback(int mine) {
    return [mine, held = std::make_shared<std::string>("held")] {
        DoDeed(mine);
        EXPECT_EQ(*held, "held");
    };
}

template <int kMine>
float Field(float x, float y, float z) {
    DoDeed(kMine);
    return 2 - (x * x + y * y + (z - 5) * (z - 5));
}

template <int kMine>
int Step(engine::Entity* particle, int /*life*/) {
    scene->particle = particle;
    DoDeed(kMine);
    scene->particle = nullptr;
    return 0;
}

// ---- The kinds of callback ----

/// Two entities, each drawn with a shader of its own whose code runs before or after it; `make`
/// builds an entity that draws with the shader it is given.
void ShadeEach(
    Scene& s, bool before,
    const std::function<std::shared_ptr<TEntity>(const std::shared_ptr<TShader>&)>& make) {
    for (const int mine : {0, 1}) {
        s.shader[mine] = CreateShaderMaterial("called");
        ShaderFunction(s.shader[mine], before ? Callback(mine) : nullptr,
                       before ? nullptr : Callback(mine));
        s.entity[mine] = make(s.shader[mine]);
    }
    s.make_another = [&s](int mine) { CopyEntity(s.entity[mine]); };
    s.drop_function = [&s](int mine) { ShaderFunction(s.shader[mine], nullptr, nullptr); };
}

void ShadedCubes(Scene& s, bool before) {
    ShadeEach(s, before, [](const std::shared_ptr<TShader>& shader) -> std::shared_ptr<TEntity> {
        const auto cube = CreateCube();
        PositionEntity(cube, 0, 0, 5);
        ShadeEntity(cube, shader);
        return cube;
    });
}

/// A terrain draws while the scene tree is walked, so what its shader's code adds meets that walk.
void ShadedTerrains(Scene& s) {
    ShadeEach(s, true, [](const std::shared_ptr<TShader>& shader) -> std::shared_ptr<TEntity> {
        const auto terrain = CreateTerrain(8);
        PositionEntity(terrain, -4, -2, 2);
        ShadeEntity(terrain, shader);
        return terrain;
    });
}

/// An octree draws its blocks while the scene tree is walked, and the code of a block's shader may
/// free it; the mesh attached in its own place outlives it.
void ShadedOctrees(Scene& s) {
    ShadeEach(s, true, [](const std::shared_ptr<TShader>& shader) -> std::shared_ptr<TEntity> {
        const auto tree = CreateOcTree(4, 4, 4);
        PositionEntity(tree, 0, 0, 6);
        const auto block = CreateCube();
        ShadeEntity(block, shader);
        OctreeBlock(tree, block, 1, 1, 1, 1);
        const auto mesh = CreateCube();
        PositionEntity(mesh, -2, -2, 4);
        OctreeMesh(tree, mesh, 1, -1, -1, -1);
        return tree;
    });
}

constexpr TFluid::FieldFunction kFields[] = {Field<0>, Field<1>};

void Fluids(Scene& s) {
    const auto fluid = [](int mine) {
        const auto made = CreateFluid();
        FluidFunction(made, kFields[mine]);
        return made;
    };
    for (const int mine : {0, 1}) {
        s.entity[mine] = fluid(mine);
        s.shader[mine] = CreateShaderMaterial("fluid");
        ShadeEntity(s.entity[mine], s.shader[mine]);
    }
    s.make_another = fluid;
    s.drop_function = [&s](int mine) {
        FluidFunction(std::dynamic_pointer_cast<TFluid>(s.entity[mine]), nullptr);
    };
}

constexpr TParticleEmitter::ParticleFunction kSteps[] = {Step<0>, Step<1>};

void Emitters(Scene& s) {
    const auto sprite = CreateSprite();
    HideEntity(sprite);
    for (const int mine : {0, 1}) {
        const auto emitter = CreateParticleEmitter(sprite);
        EmitterRate(emitter, 2);  // One at every update.
        EmitterParticleLife(emitter, 0, 20);
        EmitterParticleFunction(emitter, kSteps[mine]);
        s.entity[mine] = emitter;
    }
    s.make_another = [&s](int mine) { CopyEntity(s.entity[mine]); };
    s.drop_function = [&s](int mine) {
        EmitterParticleFunction(std::dynamic_pointer_cast<TParticleEmitter>(s.entity[mine]),
                                nullptr);
    };
}

std::shared_ptr<TPostFX> PostEffect(Handle<TCamera> seen, Handle<TShader> shader, int mine) {
    const auto postfx = CreatePostFX(seen);
    AddRenderTarget(postfx, 0, 1);
    PostFXBuffer(postfx, 0, 0, 1);
    PostFXShader(postfx, 0, shader);
    PostFXFunction(postfx, 0, Callback(mine));
    return postfx;
}

void PostEffects(Scene& s) {
    std::array<std::shared_ptr<TPostFX>, 2> postfx;
    for (const int mine : {0, 1}) {
        const auto seen = CreateCamera();
        s.entity[mine] = seen;
        s.shader[mine] = CreateShaderMaterial("pass");
        postfx[mine] = PostEffect(seen, s.shader[mine], mine);
    }
    s.make_another = [&s](int mine) {
        PostEffect(std::dynamic_pointer_cast<TCamera>(s.entity[mine]), s.shader[mine], mine);
    };
    s.drop_function = [postfx](int mine) { PostFXFunction(postfx[mine], 0, nullptr); };
}

/// What runs the callbacks: the whole world, or one camera or mesh by itself.
enum class Drive { kRenderWorld, kUpdateWorld, kCameraToTex, kDepthToTex, kMeshRender };

struct Kind {
    const char* name;
    void (*build)(Scene&);
    Drive drive;
};

const Kind kKinds[] = {
    {"ShaderBefore", [](Scene& s) { ShadedCubes(s, true); }, Drive::kRenderWorld},
    {"ShaderAfter", [](Scene& s) { ShadedCubes(s, false); }, Drive::kRenderWorld},
    {"ShaderIntoTexture", [](Scene& s) { ShadedCubes(s, true); }, Drive::kCameraToTex},
    {"ShaderIntoDepth", [](Scene& s) { ShadedCubes(s, true); }, Drive::kDepthToTex},
    {"TerrainShader", ShadedTerrains, Drive::kRenderWorld},
    {"OctreeBlockShader", ShadedOctrees, Drive::kRenderWorld},
    {"FluidField", Fluids, Drive::kRenderWorld},
    {"FluidFieldAlone", Fluids, Drive::kMeshRender},
    {"Particle", Emitters, Drive::kUpdateWorld},
    {"PostEffect", PostEffects, Drive::kRenderWorld},
};

const Deed kDeeds[] = {Deed::kFreeOwner,    Deed::kFreeOther,   Deed::kFreeOwn,
                       Deed::kClearWorld,   Deed::kMakeCamera,  Deed::kMakeAnother,
                       Deed::kDropFunction, Deed::kRenderAgain, Deed::kFreeTarget};

const char* const kDeedNames[] = {"Nothing",     "FreeOwner",  "FreeOther",   "FreeOwn",
                                  "ClearWorld",  "MakeCamera", "MakeAnother", "DropFunction",
                                  "RenderAgain", "FreeTarget"};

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
        s.camera = camera;
        s.texture = CreateTexture(32, 32);
        std::get<Kind>(GetParam()).build(s);
        const Drive drive = std::get<Kind>(GetParam()).drive;
        if (drive == Drive::kMeshRender) {
            RenderWorld();  // Which leaves a camera in use, for the mesh to draw from.
            s.calls = 0;
        }
        s.deed = deed;
        switch (drive) {
            case Drive::kRenderWorld: RenderWorld(); break;
            case Drive::kUpdateWorld: UpdateWorld(); break;
            case Drive::kCameraToTex: CameraToTex(s.texture, camera); break;
            case Drive::kDepthToTex: DepthBufferToTex(s.texture, camera); break;
            case Drive::kMeshRender: std::dynamic_pointer_cast<TMesh>(s.entity[0])->Render(); break;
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

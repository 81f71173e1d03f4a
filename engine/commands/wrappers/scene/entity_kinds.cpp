#include "engine/commands/wrappers/scene/entity.h"

#include <memory>
#include <typeinfo>

#include "engine/commands/binding/pooled_wrapper.h"
#include "engine/commands/wrappers/animation/bone.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/sprite.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/light.h"
#include "engine/commands/wrappers/scene/pivot.h"
#include "engine/commands/wrappers/special/isosurface.h"
#include "engine/commands/wrappers/special/particles.h"
#include "engine/commands/wrappers/special/terrain.h"
#include "engine/commands/wrappers/special/voxel_sprite.h"
#include "engine/core/animation/bone.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/scene/pivot.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/special/geosphere.h"
#include "engine/special/isosurface/blob.h"
#include "engine/special/isosurface/fluid.h"
#include "engine/special/octree.h"
#include "engine/special/particles/particle_batch.h"
#include "engine/special/particles/particle_emitter.h"
#include "engine/special/terrain.h"
#include "engine/special/voxel/voxel_sprite.h"

namespace lumora {
namespace {

struct Kind {
    bool (*matches)(engine::Entity*);
    std::shared_ptr<TEntity> (*make)();
};

template <class Engine, class Wrapper>
constexpr Kind kKind = {
    [](engine::Entity* entity) { return dynamic_cast<Engine*>(entity) != nullptr; },
    []() -> std::shared_ptr<TEntity> { return MakeWrapper<Wrapper>(); },
};

/// The first match wins, so a class stands before its base.
constexpr Kind kKinds[] = {
    // Special entities.
    kKind<engine::Fluid, TFluid>,                      //
    kKind<engine::Blob, TBlob>,                        //
    kKind<engine::ParticleBatch, TParticleBatch>,      //
    kKind<engine::ParticleEmitter, TParticleEmitter>,  //
    kKind<engine::VoxelSprite, TVoxelSprite>,          //
    // The rest.
    kKind<engine::Sprite, TSprite>,  //
    kKind<engine::Mesh, TMesh>,      //
    kKind<engine::Bone, TBone>,      //
    kKind<engine::Camera, TCamera>,  //
    kKind<engine::Light, TLight>,    //
    kKind<engine::Pivot, TPivot>,    //
    // Terrains
    kKind<engine::Geosphere, TGeosphere>,
    kKind<engine::OcTree, TOcTree>,
    kKind<engine::Terrain, TTerrain>,
    kKind<engine::Entity, TEntity>,
};

}  // namespace

std::shared_ptr<TEntity> TEntity::NewWrapper(engine::Entity& entity) {
    // Entities tend to come in runs of one class, and the search costs more than the wrapper.
    static const std::type_info* last_class = nullptr;
    static const Kind* kind = nullptr;
    if (last_class != &typeid(entity)) {
        last_class = &typeid(entity);
        kind = kKinds;
        while (!kind->matches(&entity)) ++kind;
    }
    return kind->make();
}

}  // namespace lumora

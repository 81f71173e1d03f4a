#include "engine/commands/wrappers/animation/animation.h"

#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

void TAnimation::AnimateMesh(Handle<TEntity> entity, float time, int first, int last) {
    AnimateMeshEntry(entity->instance, time, first, last);
}

void TAnimation::AnimateMesh2(Handle<TEntity> entity, float blend, int first, int last) {
    AnimateMesh2Entry(entity->instance, blend, first, last);
}

void TAnimation::AnimateMesh3(Handle<TEntity> entity) { AnimateMesh3Entry(entity->instance); }

void TAnimation::VertexDeform(Handle<TMesh> mesh) { VertexDeformEntry(mesh->object()); }

}  // namespace lumora

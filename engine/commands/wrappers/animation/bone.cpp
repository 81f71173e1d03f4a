#include "engine/commands/wrappers/animation/bone.h"

#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

std::shared_ptr<TBone> TBone::NewBone() { return CreateObject(NewBoneEntry()); }

std::shared_ptr<TBone> TBone::CreateBone(Handle<TMesh> mesh, Handle<TEntity> new_parent) {
    std::shared_ptr<TBone> bone = CreateUnder(new_parent, CreateBoneEntry, mesh->object());
    if (bone) mesh->is_anim = 1;
    return bone;
}

void TBone::FreeEntity() {
    TAnimationKeys::FreeObject(keys.address());
    FreeObject(instance);
}

}  // namespace lumora

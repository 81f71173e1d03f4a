#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/wrappers/animation/bone.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

void TMesh::InitFields() {
    TEntity::InitFields();
    bones.Snapshot();  // Wraps them, so that `FindChild` reaches the bones of a copy.
}

std::shared_ptr<TBone> TMesh::CreateBone(Handle<TEntity> new_parent) {
    return TBone::CreateBone(this, new_parent);
}

void TMesh::SkinMesh(int surface, int vertex, int bone1, float weight1, int bone2, float weight2,
                     int bone3, float weight3, int bone4, float weight4) {
    SkinMeshEntry(object(), surface, vertex, bone1, weight1, bone2, weight2, bone3, weight3, bone4,
                  weight4);
}

void TMesh::CopyBonesList(Handle<TEntity> mesh) {
    MeshBonesResizeEntry(mesh->instance, BoneList::kListId, 0);
    CopyBonesListEntry(mesh->instance, MeshBonesEntry(mesh->instance, BoneList::kListId));
}

void TMesh::MeshListAdd(const BoneList& list, Handle<TBone> bone) {
    if (list.Is(bones)) MeshBoneAddEntry(instance, BoneList::kListId, bone->instance);
}

void TMesh::MeshListRemove(const BoneList& list, Handle<TBone> bone) {
    if (list.Is(bones)) MeshBoneRemoveEntry(instance, BoneList::kListId, bone->instance);
}

void TMesh::MeshArraySet(int list, int index, Handle<TBone> bone) {
    MeshBoneSetEntry(instance, list, index, bone->instance);
}

void TMesh::MeshArrayResize(int list, int size) { MeshBonesResizeEntry(instance, list, size); }

}  // namespace lumora

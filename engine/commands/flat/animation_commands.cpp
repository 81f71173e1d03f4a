#include "engine/commands/commands.h"

namespace lumora {

void Animate(Handle<TEntity> entity, int mode, float speed, int sequence, int transition) {
    entity->Animate(mode, speed, sequence, transition);
}

void SetAnimTime(Handle<TEntity> entity, float time, int sequence) {
    entity->SetAnimTime(time, sequence);
}

int Animating(Handle<TEntity> entity) { return entity->Animating(); }

int AnimSeq(Handle<TEntity> entity) { return entity->AnimSeq(); }

int AnimLength(Handle<TEntity> entity) { return entity->AnimLength(); }

float AnimTime(Handle<TEntity> entity) { return entity->AnimTime(); }

int ExtractAnimSeq(Handle<TEntity> entity, int first, int last, int sequence) {
    return entity->ExtractAnimSeq(first, last, sequence);
}

int AddAnimSeq(Handle<TEntity> entity, int length) { return entity->AddAnimSeq(length); }

void SetAnimKey(Handle<TEntity> entity, float frame, int pos_key, int rot_key, int scale_key) {
    entity->SetAnimKey(frame, pos_key, rot_key, scale_key);
}

std::shared_ptr<TBone> CreateBone(Handle<TMesh> mesh, Handle<TEntity> parent) {
    return TBone::CreateBone(mesh, parent);
}

void SkinMesh(Handle<TMesh> mesh, int surface, int vertex, int bone1, float weight1, int bone2,
              float weight2, int bone3, float weight3, int bone4, float weight4) {
    mesh->SkinMesh(surface, vertex, bone1, weight1, bone2, weight2, bone3, weight3, bone4, weight4);
}

std::shared_ptr<TBone> NewBone() { return TBone::NewBone(); }

std::shared_ptr<TAnimationKeys> NewAnimationKeys(Handle<TBone> bone) {
    return TAnimationKeys::NewAnimationKeys(bone);
}

}  // namespace lumora

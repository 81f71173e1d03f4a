#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/entries/loader_entries.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

void TEntity::Animate(int mode, float speed, int sequence, int transition) {
    AnimateEntry(instance, mode, speed, sequence, transition);
}

void TEntity::SetAnimTime(float time, int sequence) { SetAnimTimeEntry(instance, time, sequence); }

int TEntity::Animating() const { return AnimatingEntry(instance); }

int TEntity::AnimSeq() const { return AnimSeqEntry(instance); }

int TEntity::AnimLength() const { return AnimLengthEntry(instance); }

float TEntity::AnimTime() const { return AnimTimeEntry(instance); }

int TEntity::LoadAnimSeq(const std::string& file) { return LoadAnimSeqEntry(instance, file); }

int TEntity::ExtractAnimSeq(int first, int last, int sequence) {
    return ExtractAnimSeqEntry(instance, first, last, sequence);
}

int TEntity::AddAnimSeq(int length) { return AddAnimSeqEntry(instance, length); }

void TEntity::SetAnimKey(float frame, int pos_key, int rot_key, int scale_key) {
    SetAnimKeyEntry(instance, frame, pos_key, rot_key, scale_key);
}

}  // namespace lumora

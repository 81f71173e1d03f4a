#include "engine/core/physics/constraint.h"

#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

Constraint* Constraint::CreateConstraint(Entity& first, Entity& second, float length) {
    Constraint* const constraint = store.Make();
    constraint->ent1 = &first;
    constraint->ent2 = &second;
    constraint->length_sq = length * length;
    constraint_list.Append(*constraint);
    return constraint;
}

void Constraint::UpdateConstraints() {
    for (const Constraint* constraint : constraint_list) constraint->Relax();
}

void Constraint::Relax() const {
    // The relative error of a square is about twice that of its root, and each end takes half.
    constexpr float kShare = 0.25f;
    if (!ent1 || !ent2) return;
    const Vector apart = ent1->mat.Translation() - ent2->mat.Translation();
    const float distance_sq = apart.SquaredLength();
    if (distance_sq == 0) return;
    const Vector pull = apart * ((distance_sq - length_sq) / distance_sq * kShare);
    ent1->mat.SetTranslate(ent1->mat.Translation() - pull);
    ent2->mat.SetTranslate(ent2->mat.Translation() + pull);
}

}  // namespace lumora::engine

#pragma once

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/action_data.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// A change that `UpdateWorld` makes to an entity step by step. commands.h has the kinds.
class TAction : public ObjectWrapper<TAction, engine::Action> {
public:
    /// Makes `other` wait until this action has finished.
    void AppendAction(Handle<TAction> other);
    /// The action makes one more step.
    void EndAction();
    /// Does nothing until `act` is 0.
    void FreeAction();

    // ---- Fields. The numbers are member ids. ----

    static constexpr TPtrMap<TAction> action_map{};
    /// Those that run; not those that wait in a chain.
    static constexpr StaticList<TAction, ActionListItemEntry, class_id::kAction, 1> action_list{};
    static constexpr ListCursor action_list_id{action_list};

    Member<ActionIntEntry, 2> act{this};  ///< The kind, from 1 to 11; 0 once it has finished.
    ObjectMember<TEntity, ActionEntityEntry, 3, Unwrapped::kSkip> ent{this};
    ObjectMember<TEntity, ActionEntityEntry, 4, Unwrapped::kSkip> target{this};
    Member<ActionFloatEntry, 5> rate{this};
    Member<ActionFloatEntry, 6> a{this};
    Member<ActionFloatEntry, 7> b{this};
    Member<ActionFloatEntry, 8> c{this};
    Member<ActionIntEntry, 11> endact{this};    ///< 1 ended by itself, 2 by `EndAction`.
    Member<ActionIntEntry, 12> lifetime{this};  ///< In updates.
};

}  // namespace lumora

#include "engine/commands/entries/data/action_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/entity.h"

namespace lumora {

using engine::Action;

template <>
MemberTable<Action> DescribeMembers() {
    return {
        {2, "act", &Action::act},
        {11, "endact", &Action::endact},
        {12, "lifetime", &Action::lifetime},
        {5, "rate", &Action::rate},
        {6, "a", &Action::a},
        {7, "b", &Action::b},
        {8, "c", &Action::c},
        {3, "ent", &Action::ent},
        {4, "target", &Action::target},
        {1, "action_list", &Action::action_list},
    };
}

std::span<int> ActionIntEntry(Action* action, int id) {
    return Locate<Action>(action, id).Values<int>();
}

std::span<float> ActionFloatEntry(Action* action, int id) {
    return Locate<Action>(action, id).Values<float>();
}

engine::Entity* ActionEntityEntry(Action* action, int id) {
    return Locate<Action>(action, id).Target<engine::Entity>();
}

Action* ActionListItemEntry(int class_id, int list, int* cursor, Action* fallback) {
    return LocateStatic(class_id, list).NextItem<Action>(cursor, fallback);
}

}  // namespace lumora

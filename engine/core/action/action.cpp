#include "engine/core/action/action.h"

#include <vector>

#include "engine/core/action/action_step.h"
#include "engine/core/base/flags.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

Action* Action::CreateAction(Entity& entity, int type, Entity* followed, float a, float b, float c,
                             float rate) {
    Action* const action = store.Make();
    action->act = type;
    action->ent = &entity;
    action->target = followed;
    action->rate = rate;
    action->a = a;
    action->b = b;
    action->c = c;
    entity.actions.Append(*action);
    if (followed) followed->actions.Append(*action);
    action_list.Append(*action);
    return action;
}

void Action::Update() {
    for (Action* action : action_list) {
        if (Is(action->act, ActionType::kFinished)) {
            action->Retire();
            continue;
        }
        ++action->lifetime;
        if (!StepAction(*action) || !Is(action->endact, ActionEnd::kRunning)) action->Finish();
    }
}

void Action::FinishAll() {
    std::vector<const Registry<Action>*> lists = {&action_list};
    while (!lists.empty()) {
        const Registry<Action>& list = *lists.back();
        lists.pop_back();
        for (Action* action : list) {
            action->Finish();
            lists.push_back(&action->chained_list);
        }
    }
}

void Action::AppendAction(Action& other) {
    if (&other == this || WaitsFor(other)) return;
    if (finished_list.Contains(*this) || finished_list.Contains(other)) return;
    (other.predecessor_ ? other.predecessor_->chained_list : action_list).Remove(other);
    other.predecessor_ = this;
    chained_list.Append(other);
}

void Action::EndAction() {
    if (Is(endact, ActionEnd::kRunning)) endact = Bits(ActionEnd::kOnRequest);
}

void Action::Finish() { act = Bits(ActionType::kFinished); }

void Action::FreeAction() {
    Finish();
    if (finished_list.Contains(*this)) store.Free(*this);
}

bool Action::WaitsFor(const Action& other) const {
    if (other.chained_list.empty()) return false;  // Keeps the building of a long chain linear.
    for (const Action* earlier = predecessor_; earlier; earlier = earlier->predecessor_) {
        if (earlier == &other) return true;
    }
    return false;
}

void Action::Retire() {
    for (Action* next : chained_list) {
        next->predecessor_ = nullptr;
        action_list.Append(*next);
    }
    chained_list.Clear();
    action_list.Remove(*this);
    finished_list.Append(*this);
    if (Is(endact, ActionEnd::kRunning)) endact = Bits(ActionEnd::kByItself);
    lifetime = 0;
    if (abandoned_) FreeAction();
}

}  // namespace lumora::engine

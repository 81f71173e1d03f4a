#include "engine/commands/wrappers/motion/action.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/action_entries.h"

namespace lumora {

template class ObjectWrapper<TAction, engine::Action>;

void TAction::AppendAction(Handle<TAction> other) { AppendActionEntry(instance, other->instance); }

void TAction::EndAction() { EndActionEntry(instance); }

void TAction::FreeAction() {
    if (*act != 0) return;
    engine::Action* const action = instance;
    FreeObject(action);
    AbandonActionEntry(action);  // The engine may still need it for one update, to start its chain.
    FreeActionEntry(action);
}

}  // namespace lumora

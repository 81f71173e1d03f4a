#include "engine/commands/wrappers/scene/pivot.h"

#include "engine/commands/entries/entity_entries.h"

namespace lumora {

std::shared_ptr<TPivot> TPivot::CreatePivot(Handle<TEntity> parent) {
    return CreateUnder(parent, CreatePivotEntry);
}

}  // namespace lumora

#include "engine/commands/commands.h"

#include <cstdint>
#include <string>

namespace lumora {

void CopyList(const WrapperList& list) { TGlobal3D::CopyList(list); }

void EntityListRemove(Handle<TEntity> entity, const WrapperList& list, Handle<TEntity> child) {
    entity->EntityListRemove(list, child);
}

std::string PointerString(const void* address) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(address));
}

}  // namespace lumora

#include "engine/core/base/object.h"

#include "engine/core/base/registry.h"

namespace lumora::engine {

Object::~Object() {
    RegistryBase::RemoveEverywhere(*this);
    if (anchor_) *anchor_ = nullptr;
    if (tag && end_of_life_hook_) end_of_life_hook_(*this);
}

const std::shared_ptr<Object*>& Object::Anchor() {
    if (!anchor_) anchor_ = std::make_shared<Object*>(this);
    return anchor_;
}

}  // namespace lumora::engine

#pragma once

// The part of `ObjectWrapper` that needs the engine class in full. Only the source file of a
// family includes it, so callers never see the engine's headers.

#include <memory>
#include <utility>

#include "engine/commands/binding/object_wrapper.h"
#include "engine/commands/binding/pooled_wrapper.h"
#include "engine/core/base/object.h"

namespace lumora {

template <class Self, class Engine>
std::shared_ptr<Self> ObjectWrapper<Self, Engine>::NewWrapper(Engine&) {
    return MakeWrapper<Self>();
}

template <class Self, class Engine>
std::shared_ptr<Self> ObjectWrapper<Self, Engine>::GetObject(Engine* object) {
    if (!object || !object->tag) return nullptr;
    return static_cast<ObjectWrapper*>(static_cast<Wrapper*>(object->tag))->registration_;
}

template <class Self, class Engine>
std::shared_ptr<Self> ObjectWrapper<Self, Engine>::CreateObject(Engine* object) {
    if (!object || object->tag) return GetObject(object);

    engine::Object::SetEndOfLifeHook([](engine::Object& dying) {
        auto* const wrapper = static_cast<Wrapper*>(std::exchange(dying.tag, nullptr));
        wrapper->Release();
    });
    std::shared_ptr<Self> wrapper = Self::NewWrapper(*object);
    ObjectWrapper& base = *wrapper;
    base.instance = object;
    base.registration_ = wrapper;
    object->tag = static_cast<Wrapper*>(&base);
    ++registered_;
    base.InitFields();
    return wrapper;
}

template <class Self, class Engine>
void ObjectWrapper<Self, Engine>::FreeObject(Engine* object) {
    if (!object || !object->tag) return;
    static_cast<Wrapper*>(std::exchange(object->tag, nullptr))->Release();
}

template <class Self, class Engine>
std::shared_ptr<void> ObjectWrapper<Self, Engine>::Unregister() {
    this->instance = nullptr;
    --registered_;
    return std::move(registration_);
}

}  // namespace lumora

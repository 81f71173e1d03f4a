#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/immortal.h"
#include "engine/commands/binding/wrapper.h"

namespace lumora {

/// The base of a family of wrappers of plain engine values, such as matrices, which are found by
/// their address. The map keeps no wrapper alive.
template <class Self, class Engine>
class ValueWrapper : public WrapperOf<Engine> {
public:
    ~ValueWrapper() override { Map().erase(this->instance); }

    /// The wrapper of a value that lives elsewhere, made now if it has none. Null for null.
    static std::shared_ptr<Self> CreateObject(Engine* value) {
        std::shared_ptr<Self> wrapper = GetObject(value);
        if (wrapper || !value) return wrapper;
        wrapper = std::make_shared<Self>();
        ValueWrapper& base = *wrapper;
        base.instance = value;
        Map().emplace(value, wrapper);
        base.InitFields();
        return wrapper;
    }

    /// The wrapper of a new value, which ends with it. Null for null.
    static std::shared_ptr<Self> Own(std::shared_ptr<Engine> value) {
        std::shared_ptr<Self> wrapper = CreateObject(value.get());
        if (wrapper) static_cast<ValueWrapper&>(*wrapper).owned_ = std::move(value);
        return wrapper;
    }

    /// Never makes a wrapper.
    static std::shared_ptr<Self> GetObject(Engine* value) {
        const auto entry = Map().find(value);
        return entry == Map().end() ? nullptr : entry->second.lock();
    }

    /// Releases the value's wrapper, which frees a value that it owns.
    static void FreeObject(Engine* value) {
        if (const std::shared_ptr<Wrapper> wrapper = GetObject(value)) wrapper->Release();
    }

    static Engine* GetInstance(Handle<Self> wrapper) { return wrapper->instance; }

    static int CountRegistered() { return static_cast<int>(Map().size()); }

    /// A value cannot report its end, so the wrapper of whatever holds it has to.
    static constexpr bool kEndsWithHolder = true;

private:
    static auto& Map() {
        static Immortal<std::unordered_map<const Engine*, std::weak_ptr<Self>>> map;
        return map.value;
    }

    std::shared_ptr<void> Unregister() final {
        Map().erase(std::exchange(this->instance, nullptr));
        return std::move(owned_);
    }

    std::shared_ptr<Engine> owned_;
};

}  // namespace lumora

#pragma once

#include <memory>

namespace lumora::engine {

class RegistryBase;

/// The base of everything that the engine lists, refers to or hands to the command layer.
///
/// An object may be destroyed at any time: it then leaves every `Registry`, every `Ref` to it
/// turns null, and whoever has tagged it is told. No free command has to tidy up after it.
class Object {
public:
    /// Runs while a tagged object is being destroyed, when only its `Object` part is left.
    using EndOfLifeHook = void (*)(Object&);

    static void SetEndOfLifeHook(EndOfLifeHook hook) { end_of_life_hook_ = hook; }

    Object() = default;
    virtual ~Object();

    /// A copy is another object: list places, references and the tag stay with the source.
    Object(const Object&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so it is safe.
    Object& operator=(const Object&) { return *this; }

    /// Free for the layer above, which finds the object's wrapper here. The engine only tests
    /// it for null.
    void* tag = nullptr;

private:
    friend class RegistryBase;
    template <class T>
    friend class Ref;
    template <class T>
    friend class Store;

    /// One entry of a registry. The entries that name the same object form a chain.
    struct Place {
        RegistryBase* registry = nullptr;
        int node = 0;
    };

    /// The cell that all references to this object share; made for the first of them.
    const std::shared_ptr<Object*>& Anchor();

    static inline EndOfLifeHook end_of_life_hook_ = nullptr;

    std::shared_ptr<Object*> anchor_;
    Place first_place_;
    int store_slot_ = -1;
};

}  // namespace lumora::engine

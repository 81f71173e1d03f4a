#pragma once

#include <memory>

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/wrapper.h"

namespace lumora {

/// The base of a family of wrappers whose engine class is an `engine::Object`. The engine object
/// keeps its wrapper alive, and finds it in constant time.
///
/// The family's source file includes object_registration.h and says
/// `template class ObjectWrapper<TBrush, engine::Brush>;`.
template <class Self, class Engine>
class ObjectWrapper : public WrapperOf<Engine> {
public:
    /// The object's wrapper, made now if it has none. Null for null.
    static std::shared_ptr<Self> CreateObject(Engine* object);
    /// Never makes a wrapper.
    static std::shared_ptr<Self> GetObject(Engine* object);
    /// Releases the object's wrapper; the object lives on.
    static void FreeObject(Engine* object);
    static Engine* GetInstance(Handle<Self> wrapper) { return wrapper->instance; }

    static int CountRegistered() { return registered_; }

    /// A family of several wrapper types hides this, to choose by the object's real class.
    static std::shared_ptr<Self> NewWrapper(Engine&);

private:
    std::shared_ptr<void> Unregister() final;

    static inline int registered_ = 0;

    std::shared_ptr<Self> registration_;  ///< This wrapper, for as long as its object lives.
};

/// The base of a wrapper type within the family of `Base`. Its look-ups give null for an object
/// whose wrapper is of another type.
template <class Self, class Engine, class Base>
class Subtype : public Base {
public:
    static std::shared_ptr<Self> CreateObject(typename Base::Family* object) {
        return std::dynamic_pointer_cast<Self>(Base::CreateObject(object));
    }
    static std::shared_ptr<Self> GetObject(typename Base::Family* object) {
        return std::dynamic_pointer_cast<Self>(Base::GetObject(object));
    }

    Engine* object() const { return static_cast<Engine*>(this->instance); }
};

}  // namespace lumora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/commands/entries/data/field_dump.h"

namespace lumora {

class WrapperList;

/// What a caller holds, through a `std::shared_ptr`, in place of an engine object.
///
/// When the engine destroys the object, by whatever road, the wrapper is *released*: its `instance`
/// is null from then on, so its operations do nothing and yield 0 or null, and it is in no map or
/// list. An engine object has at most one live wrapper.
class Wrapper {
public:
    Wrapper() = default;
    virtual ~Wrapper() = default;
    Wrapper(const Wrapper&) = delete;
    Wrapper& operator=(const Wrapper&) = delete;

    /// The text of one of this wrapper's own text fields; empty for another wrapper's.
    template <class Field>
    std::string GetString(const Field& field) const {
        return field.BelongsTo(*this) ? field.str() : std::string();
    }
    template <class Field>
    void SetString(Field& field, const std::string& text) {
        if (field.BelongsTo(*this)) field = text;
    }

    // A mirror list is read straight from the engine, so these requests to bring one in step are
    // met before they are made.
    static void AddList(const WrapperList&) {}
    static void AddList_(const WrapperList&) {}
    static void CopyList(const WrapperList&) {}
    static void CopyList_(const WrapperList&) {}

    /// Keeps the wrapper of a value inside this one's object alive, and releases it with this one.
    void KeepPart(std::shared_ptr<Wrapper> part);

    int exists = 0;  ///< 1 from `InitFields` until the release.

protected:
    /// Runs once `instance` is set. Members need no fetching; this is for a wrapper's own fields.
    virtual void InitFields() { exists = 1; }
    /// Runs once `instance` is null, to drop whatever else the wrapper holds.
    virtual void OnRelease() {}

private:
    template <class Self, class Engine>
    friend class ObjectWrapper;
    template <class Self, class Engine>
    friend class ValueWrapper;

    /// Makes the wrapper inert and leaves the engine object alone. May destroy the wrapper.
    void Release();
    /// Clears `instance` and leaves the map. Gives what the map kept alive.
    virtual std::shared_ptr<void> Unregister() = 0;

    std::vector<std::shared_ptr<Wrapper>> parts_;
};

template <class Engine>
class WrapperOf : public Wrapper {
public:
    /// The engine class that the wrapper's whole family shares, such as `engine::Entity`.
    using Family = Engine;

    /// `instance` as the engine class of this very wrapper type.
    Engine* object() const { return instance; }

    /// Writes every member of the object to the debug log, one line each, under a heading. With
    /// a `level` other than 0 each object that a member names follows with its own members,
    /// indented one step deeper, once in one call. With a `base` other than 0 the members of the
    /// base classes follow those of the object's own class.
    void DebugFields(int level = 0, int base = 0) const {
        DebugFieldsEntry(&kDumpKey<Engine>, instance, level, base);
    }

    Engine* instance = nullptr;
};

/// The instance map of the family of `T`: from an engine address to its live wrapper.
template <class T>
struct TPtrMap {
    int size() const { return T::CountRegistered(); }
    auto ValueForKey(auto* address) const { return T::GetObject(address); }
    bool Contains(auto* address) const { return ValueForKey(address) != nullptr; }
};

}  // namespace lumora

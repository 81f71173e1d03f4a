#pragma once

#include <utility>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"

namespace lumora::engine {

/// Where the engine runs a caller's code in the middle of its own work: a shader's functions, a
/// post effect's, a fluid's field or a particle function, during `RenderWorld` or `UpdateWorld`.
///
/// The engine holds plain pointers across such a call (the mesh being drawn, the shader turned
/// on, the fluid being sampled), so the code may not destroy what they point at. It may still
/// ask for any free: while caller's code runs, `Store::Free` and `Store::Clear` take the objects
/// out of every list at once, so that no walk meets them again, but destroy them only when the
/// outermost render or update around the call ends. Until then a command on such an object still
/// finds it. A render or an update asked for from inside caller's code does nothing.
class Callout {
    /// Counts itself in `depth` while it lives; when it ends, the noted frees may happen.
    class Depth {
    public:
        explicit Depth(int& depth) : depth_(depth) { ++depth_; }
        ~Depth();
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        int& depth_;
    };

public:
    /// Spans a render or an update; the frees noted inside happen when the outermost one ends.
    class WorldBusy : Depth {
    public:
        WorldBusy() : Depth(busy_depth_) {}
    };

    /// Runs the caller's `code` with `arguments`, noting the frees it asks for.
    template <class Code, class... Arguments>
    static decltype(auto) Run(Code&& code, Arguments&&... arguments) {
        const Depth running(callout_depth_);
        return std::forward<Code>(code)(std::forward<Arguments>(arguments)...);
    }

    /// True while caller's code runs: `Store::Free` then only notes the object with `FreeLater`,
    /// and a render or an update does not begin.
    static bool Inside() { return callout_depth_ > 0; }

    /// Takes `object` out of every list, and notes that `store` shall free it once no render,
    /// update or caller's code runs.
    template <class Owner, class T>
    static void FreeLater(Owner& store, T& object) {
        RegistryBase::RemoveEverywhere(object);
        pending_.push_back({static_cast<Object*>(&object), &store, [](void* owner, Object& doomed) {
                                static_cast<Owner*>(owner)->Free(static_cast<T&>(doomed));
                            }});
    }

private:
    struct PendingFree {
        Ref<Object> object;  ///< Null once something else has freed it.
        void* store;
        void (*free)(void* store, Object& object);
    };

    /// Carries out the noted frees once nothing is left that may hold a pointer.
    static void FreeIfIdle();

    static inline int busy_depth_ = 0;
    static inline int callout_depth_ = 0;
    static inline std::vector<PendingFree> pending_;
};

}  // namespace lumora::engine

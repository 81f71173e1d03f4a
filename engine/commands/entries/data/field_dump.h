#pragma once

// The field dumps: every member that a class's member table names, one line each, written to the
// debug log. They read and change nothing else.

#include <span>

namespace lumora::engine {
class Object;
}  // namespace lumora::engine

namespace lumora {

/// Stands for the class `T` where it need not be complete.
template <class T>
inline constexpr char kDumpKey = 0;

/// Writes the members of `object`, of the class of `class_key` or one derived from it, which
/// `level` and `base` shape as `WrapperOf::DebugFields` tells. Nothing for a null object.
void DebugFieldsEntry(const void* class_key, const void* object, int level, int base);

/// An object that the command layer keeps of its own, dumped as a member of a class's statics.
struct DumpedObject {
    const char* name = nullptr;
    engine::Object* object = nullptr;  ///< Null for none.
    bool address_only = false;         ///< Else it is followed, as an object member is.
};

/// Writes the statics of the class of `class_key` under the heading `title`, then `own`.
void DebugGlobalsEntry(const void* class_key, const char* title, int level, int base,
                       std::span<const DumpedObject> own = {});

}  // namespace lumora

#pragma once

// The field dumps: every member that a class's member table names, one line each, written to the
// debug log. They read and change nothing else.

namespace lumora {

/// Stands for the class `T` where it need not be complete.
template <class T>
inline constexpr char kDumpKey = 0;

/// Writes the members of `object`, of the class of `class_key` or one derived from it, which
/// `level` and `base` shape as `WrapperOf::DebugFields` tells. Nothing for a null object.
void DebugFieldsEntry(const void* class_key, const void* object, int level, int base);

/// Writes the statics of the class of `class_key` under the heading `title`.
void DebugGlobalsEntry(const void* class_key, const char* title, int level, int base);

}  // namespace lumora

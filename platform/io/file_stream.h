#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/stream.h"

namespace lumora::platform {

/// The most bytes that a file may hold to be read: more than any model, image or shader, and as
/// many as a 32-bit position can count. The readers take most files whole into memory.
inline constexpr std::int64_t kLargestReadFile = std::numeric_limits<std::int32_t>::max();

/// The size of the regular file at `path`, 0 when the system does not report it (as for the
/// files of /proc). Nothing for a file that is missing or larger than `kLargestReadFile`, and for
/// anything that is not a regular file: a folder, a pipe or a device, which may never end.
std::optional<std::int64_t> ReadableFileSize(const std::string& path);

/// Opens a file for reading; null when `ReadableFileSize` refuses it or it is unreadable. A file
/// of no reported size is read whole into memory first, and refused if it passes the bound.
/// Reading stops at the size that the file had when it was opened.
std::unique_ptr<TStream> ReadFile(const std::string& path);

/// Creates or empties a file for writing; null when that fails.
std::unique_ptr<TStream> WriteFile(const std::string& path);

}  // namespace lumora::platform

#pragma once

#include <memory>
#include <string>

#include "platform/io/stream.h"

namespace lumora::platform {

/// Opens a file for reading; null when it is missing, unreadable or a folder.
/// A source without a position, such as a pipe, is read whole into memory first.
std::unique_ptr<TStream> ReadFile(const std::string& path);

/// Creates or empties a file for writing; null when that fails.
std::unique_ptr<TStream> WriteFile(const std::string& path);

}  // namespace lumora::platform

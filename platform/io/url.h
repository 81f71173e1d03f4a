#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/stream.h"

namespace lumora::platform {

/// Opens a URL for reading; null when it cannot be opened. A URL is one of
///   - a file's path;
///   - "zip::", an archive's path, "/" and the path inside it: "zip::data/ships.zip/tug/hull.png";
///   - "incbin::" and a name. No data is embedded in the program, so this opens nothing.
std::unique_ptr<TStream> ReadStream(const std::string& url);

/// Creates or empties a file for writing; null when that fails or `url` is not a file's path.
std::unique_ptr<TStream> WriteStream(const std::string& url);

/// True for "zip::" and "incbin::" URLs, whose folders cannot become the working directory.
bool IsPackedUrl(std::string_view url);

/// The URL of a file in the folder `folder_url` (a folder's path, "zip::" and a folder in an
/// archive, or empty for the working directory) whose name differs from `name` at most in the case
/// of its ASCII letters: `name` itself when that opens, else the first such file of the folder's
/// listing. Nothing when the folder holds none.
std::optional<std::string> FindInFolderIgnoringCase(const std::string& folder_url,
                                                    std::string_view name);

}  // namespace lumora::platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::platform {

/// Unpacks the file named by `path`: an archive's path, "/", and the path inside the archive.
/// Nothing when either is missing or damaged. The archive is mounted on first use.
std::optional<std::vector<std::uint8_t>> ReadArchivedFile(const std::string& path);

/// The names of the files (not the folders) in a folder of an archive: `path` is the archive's
/// path, then "/" and the folder inside it, if any. Empty when there is no such folder.
std::vector<std::string> ListArchivedFolder(const std::string& path);

}  // namespace lumora::platform

#pragma once

#include <string>
#include <string_view>

/// Paths are UTF-8. Both "/" and "\" separate their parts; results use "/".
namespace lumora::platform {

std::string WithForwardSlashes(std::string_view path);

/// "a/b/c.png" gives "a/b"; empty without a separator; "/" for a file in the root folder.
std::string ExtractDir(std::string_view path);
/// "a/b/c.png" gives "c.png".
std::string StripDir(std::string_view path);
/// "a/b/c.png" gives "png"; empty when the file part has no dot.
std::string ExtractExt(std::string_view path);
/// "a/b/c.png" gives "a/b/c".
std::string StripExt(std::string_view path);
/// The absolute form of `path`, without "." and ".." parts. The file need not exist.
std::string RealPath(std::string_view path);

/// The working directory; empty when it no longer exists.
std::string CurrentDir();
/// False, with nothing changed, when `path` is not a folder.
bool ChangeDir(std::string_view path);

/// Works in `folder` for the lifetime of the object. An empty or missing folder changes nothing.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(std::string_view folder) { ChangeDir(folder); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;
    ~ScopedWorkingDirectory() { ChangeDir(previous_); }

    const std::string& previous() const { return previous_; }

private:
    std::string previous_ = CurrentDir();
};

}  // namespace lumora::platform

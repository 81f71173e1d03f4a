#pragma once

#include <string>
#include <string_view>

namespace lumora::platform {

/// Lets the user choose a file, starting at `initial_path`, and gives its full path; the empty
/// string when the user cancels or the program is asked to terminate. Throws `DisplayError`.
///
/// `filter` lists groups of extensions, each with an optional name, and ignores case:
/// "Pictures:png,jpg;txt". With `save`, the file need not exist yet.
std::string RequestFile(const std::string& title, std::string_view filter, bool save,
                        const std::string& initial_path);

}  // namespace lumora::platform

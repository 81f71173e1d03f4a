#pragma once

#include <string>

namespace lumora {

/// The folder of a model's URL: "\" turned into "/", the text before the last "/"; empty when
/// there is none.
std::string ModelFolder(const std::string& url);

/// `folder` + "/" + `name`, or `name` alone in an empty folder.
std::string InFolder(const std::string& folder, const std::string& name);

/// The file that a model names `name` from `folder`: the path itself when it opens, or else the
/// file of the folder, which may lie in an archive, whose name differs only in case from the last
/// part of `name`. When neither is found, the path as it was.
std::string FindModelFile(const std::string& folder, const std::string& name);

}  // namespace lumora

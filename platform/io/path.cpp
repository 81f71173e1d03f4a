#include "platform/io/path.h"

#include <algorithm>
#include <filesystem>

namespace lumora::platform {
namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr auto kNotFound = std::string_view::npos;

std::size_t FindExtensionDot(std::string_view path) {
    const std::size_t last = path.find_last_of("./\\");
    return last != kNotFound && path[last] == '.' ? last : kNotFound;
}

}  // namespace

std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string ExtractDir(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    if (separator == kNotFound) return {};
    return separator == 0 ? "/" : WithForwardSlashes(path.substr(0, separator));
}

std::string StripDir(std::string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return std::string(separator == kNotFound ? path : path.substr(separator + 1));
}

std::string ExtractExt(std::string_view path) {
    const std::size_t dot = FindExtensionDot(path);
    return dot == kNotFound ? std::string() : std::string(path.substr(dot + 1));
}

std::string StripExt(std::string_view path) {
    return WithForwardSlashes(path.substr(0, FindExtensionDot(path)));
}

std::string RealPath(std::string_view path) {
    const std::filesystem::path base = CurrentDir();
    return (base / WithForwardSlashes(path)).lexically_normal().generic_string();
}

std::string CurrentDir() {
    std::error_code error;
    return std::filesystem::current_path(error).generic_string();
}

bool ChangeDir(std::string_view path) {
    std::error_code error;
    std::filesystem::current_path(path, error);
    if (error) std::filesystem::current_path(WithForwardSlashes(path), error);
    return !error;
}

}  // namespace lumora::platform

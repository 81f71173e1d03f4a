#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace lumora::test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "lumora-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = std::filesystem::canonical(name);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const { return path_ / name; }

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    const std::filesystem::path path = path_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << content).flush()) throw std::runtime_error("Cannot write " + path.string());
    return path;
}

std::string TempFolder::Write(std::string_view name, std::span<const std::uint8_t> content) const {
    return Write(name, std::as_bytes(content));
}

std::string TempFolder::Write(std::string_view name, std::span<const std::byte> content) const {
    return Write(name,
                 std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::string TempFolder::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace lumora::test

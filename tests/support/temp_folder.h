#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace lumora::test {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The full path of `name` in this folder, whether or not it exists.
    std::string PathOf(std::string_view name) const;

    /// Writes the file `name`, making the folders on its way, and gives its full path.
    std::string Write(std::string_view name, std::string_view content) const;
    std::string Write(std::string_view name, std::span<const std::uint8_t> content) const;
    std::string Write(std::string_view name, std::span<const std::byte> content) const;

    /// The content of the file `name`; empty when there is none.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace lumora::test

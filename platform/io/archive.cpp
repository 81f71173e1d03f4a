#include "platform/io/archive.h"

#include <physfs.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/io/path.h"

namespace lumora::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUnpackBlockSize = 16384;

/// The mounted archives, each under a mount point of its own so that equal names never clash.
class ArchiveMounts {
public:
    ArchiveMounts() : owns_library_(!PHYSFS_isInit() && PHYSFS_init(nullptr)) {}
    ArchiveMounts(const ArchiveMounts&) = delete;
    ArchiveMounts& operator=(const ArchiveMounts&) = delete;
    ~ArchiveMounts() {
        if (owns_library_) PHYSFS_deinit();
    }

    /// Mounts `archive` unless it is mounted and unchanged since.
    std::optional<std::string> MountPointOf(const fs::path& archive) {
        std::error_code error;
        const Version version{fs::last_write_time(archive, error), fs::file_size(archive, error)};
        if (const auto known = mounts_.find(archive); known != mounts_.end()) {
            if (known->second.version == version) return known->second.point;
            PHYSFS_unmount(archive.c_str());
            mounts_.erase(known);
        }
        const std::string point = "lumora-archive-" + std::to_string(++mounts_made_);
        if (!PHYSFS_isInit() || !PHYSFS_mount(archive.c_str(), point.c_str(), 1)) {
            return std::nullopt;
        }
        mounts_[archive] = {point, version};
        return point;
    }

private:
    struct Version {
        fs::file_time_type modified;
        std::uintmax_t size = 0;
        bool operator==(const Version&) const = default;
    };
    struct Mount {
        std::string point;
        Version version;
    };

    bool owns_library_;
    int mounts_made_ = 0;
    std::map<fs::path, Mount> mounts_;
};

/// The leading part of `path` that names a file on disk.
std::optional<fs::path> FindArchive(const fs::path& path) {
    std::error_code error;
    for (fs::path part = path.parent_path(); part.has_relative_path(); part = part.parent_path()) {
        if (fs::is_regular_file(part, error)) return part;
    }
    return std::nullopt;
}

struct EntryCloser {
    void operator()(PHYSFS_File* file) const { PHYSFS_close(file); }
};

std::optional<std::vector<std::uint8_t>> Unpack(const std::string& mounted_path) {
    const std::unique_ptr<PHYSFS_File, EntryCloser> file(PHYSFS_openRead(mounted_path.c_str()));
    if (!file) return std::nullopt;

    // The length that the archive claims is compared with what arrives, never allocated on trust.
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, kUnpackBlockSize> block;
    PHYSFS_sint64 received = 0;
    while ((received = PHYSFS_readBytes(file.get(), block.data(), block.size())) > 0) {
        bytes.insert(bytes.end(), block.data(), block.data() + received);
    }
    if (std::ssize(bytes) != PHYSFS_fileLength(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadArchivedFile(const std::string& path) {
    const fs::path full_path = RealPath(path);
    const auto archive = FindArchive(full_path);
    if (!archive) return std::nullopt;

    static std::mutex mutex;
    static ArchiveMounts mounts;
    const std::lock_guard lock(mutex);
    const auto mount_point = mounts.MountPointOf(*archive);
    if (!mount_point) return std::nullopt;
    return Unpack(*mount_point + "/" + full_path.lexically_relative(*archive).generic_string());
}

}  // namespace lumora::platform

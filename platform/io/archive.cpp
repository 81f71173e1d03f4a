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

/// The leading part of `path`, itself included, that names a file on disk.
std::optional<fs::path> FindArchive(const fs::path& path) {
    std::error_code error;
    for (fs::path part = path; part.has_relative_path(); part = part.parent_path()) {
        if (fs::is_regular_file(part, error)) return part;
    }
    return std::nullopt;
}

/// The one set of mounts, which every use of the archives shares, with the lock that guards it.
struct SharedMounts {
    std::mutex mutex;
    ArchiveMounts mounts;
};

SharedMounts& Shared() {
    static SharedMounts shared;
    return shared;
}

/// Runs `use` with the path under which the archive that `path` lies in shows what `path` names,
/// while the archives are locked; `fallback` when there is no such archive.
template <class Use>
auto InArchive(const std::string& path, Use use, decltype(use(std::string())) fallback) {
    const fs::path full_path = RealPath(path);
    const auto archive = FindArchive(full_path);
    if (!archive) return fallback;

    SharedMounts& shared = Shared();
    const std::lock_guard lock(shared.mutex);
    const auto mount_point = shared.mounts.MountPointOf(*archive);
    if (!mount_point) return fallback;
    const fs::path inside = full_path.lexically_relative(*archive);
    return use(inside == "." ? *mount_point : *mount_point + "/" + inside.generic_string());
}

struct EntryCloser {
    void operator()(PHYSFS_File* file) const { PHYSFS_close(file); }
};

struct NameListFreer {
    void operator()(char** list) const { PHYSFS_freeList(list); }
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
    return InArchive(path, Unpack, std::nullopt);
}

std::vector<std::string> ListArchivedFolder(const std::string& path) {
    return InArchive(
        path,
        [](const std::string& folder) {
            std::vector<std::string> names;
            const std::unique_ptr<char*, NameListFreer> list(PHYSFS_enumerateFiles(folder.c_str()));
            for (char** name = list.get(); name && *name; ++name) {
                PHYSFS_Stat stat;
                if (PHYSFS_stat((folder + "/" + *name).c_str(), &stat) &&
                    stat.filetype == PHYSFS_FILETYPE_REGULAR) {
                    names.emplace_back(*name);
                }
            }
            return names;
        },
        {});
}

}  // namespace lumora::platform

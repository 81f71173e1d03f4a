#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/loaders/formats/obj/obj_file.h"

namespace lumora::formats {

/// Remembers which surface vertex was last made from each OBJ vertex, separately for any number of
/// owners. Most vertices serve one owner and sit in a plain array; only the shared ones are
/// hashed, so that many materials do not each cost an array as long as the file.
class TVertCache {
public:
    /// Any number but 0. Taking a new one forgets all that was stored under the old one.
    using Owner = std::uint32_t;

    /// For corners whose vertex numbers are below `size`.
    explicit TVertCache(std::size_t size) : entries_(size) {}

    /// The surface vertex + 1 that can serve the corner; 0 when its vertex is new to `owner`; -1
    /// when the corner names other texture coordinates or another normal than that vertex has.
    int CheckVert(Owner owner, const TFaceData& corner) const {
        const Entry* entry = Find(owner, corner.vi);
        if (!entry) return 0;
        const bool differs = (corner.ti != 0 && corner.ti != entry->texusedindex) ||
                             (corner.ni != 0 && corner.ni != entry->normusedindex);
        return differs ? -1 : entry->realvertindex;
    }

    /// Stores `real`, the surface vertex + 1 that was made from the corner.
    void SetCache(Owner owner, const TFaceData& corner, int real) {
        Entry& first = entries_[corner.vi];
        const bool is_shared = first.owner != kNobody && first.owner != owner;
        (is_shared ? shared_[Key(owner, corner.vi)] : first) = {owner, real, corner.ti, corner.ni};
    }

private:
    static constexpr Owner kNobody = 0;

    struct Entry {
        Owner owner = kNobody;
        int realvertindex = 0;
        std::uint32_t texusedindex = 0;
        std::uint32_t normusedindex = 0;
    };

    static std::uint64_t Key(Owner owner, std::uint32_t vertex) {
        return std::uint64_t{owner} << 32 | vertex;
    }

    const Entry* Find(Owner owner, std::uint32_t vertex) const {
        const Entry& first = entries_[vertex];
        if (first.owner == owner) return &first;
        if (first.owner == kNobody) return nullptr;
        const auto found = shared_.find(Key(owner, vertex));
        return found == shared_.end() ? nullptr : &found->second;
    }

    std::vector<Entry> entries_;
    std::unordered_map<std::uint64_t, Entry> shared_;
};

}  // namespace lumora::formats

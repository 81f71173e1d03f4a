#pragma once

#include <cstdint>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::formats {

struct Chunk {
    std::uint32_t id = 0;
    /// What follows the header; never more than the enclosing data holds.
    ByteSpan content;
    /// The header claimed more than `content`.
    bool overruns = false;

    /// Whether the content reaches to the last byte of `file`, which encloses it.
    bool Ends(ByteSpan file) const {
        return content.data() + content.size() == file.data() + file.size();
    }
};

/// How a format writes its chunk headers: an id, then a 32-bit length.
struct ChunkLayout {
    bool has_wide_id = false;  ///< Four bytes instead of two.
    bool length_includes_header = false;
    /// Optional. Where it says no, there is no chunk, and the walk goes on one byte further.
    bool (*is_chunk)(const Chunk&) = nullptr;
};

/// The chunks that stand side by side in the rest of `reader`. The walk ends where no whole header
/// is left, or at a length too small for its own header.
std::vector<Chunk> WalkChunks(ByteReader& reader, const ChunkLayout& layout);

}  // namespace lumora::formats

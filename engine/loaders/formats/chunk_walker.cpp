#include "engine/loaders/formats/chunk_walker.h"

#include <algorithm>
#include <cstddef>

namespace lumora::formats {

std::vector<Chunk> WalkChunks(ByteReader& reader, const ChunkLayout& layout) {
    const std::size_t id_size = layout.has_wide_id ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
    const std::size_t header_size = id_size + sizeof(std::uint32_t);
    const std::size_t overhead = layout.length_includes_header ? header_size : 0;

    std::vector<Chunk> chunks;
    while (reader.remaining() >= header_size) {
        const std::size_t start = reader.position();
        Chunk chunk;
        chunk.id = layout.has_wide_id ? reader.ReadU32() : reader.ReadU16();
        const std::size_t length = reader.ReadU32();
        if (length < overhead) break;
        chunk.overruns = length - overhead > reader.remaining();
        chunk.content = reader.ReadBytes(std::min(length - overhead, reader.remaining()));
        if (!layout.is_chunk || layout.is_chunk(chunk)) {
            chunks.push_back(chunk);
        } else {
            reader.Seek(start + 1);
        }
    }
    return chunks;
}

}  // namespace lumora::formats

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/loaders/formats/dds_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumora::formats;
    const std::optional<DdsFile> file = ParseDds({data, size});
    if (!file) return 0;
    const BlockLayout layout = BlockLayoutOf(file->encoding);
    for (const auto& face : file->faces) {
        for (const DdsLevel& level : face) {
            const auto level_size = static_cast<std::size_t>(level.size);
            const bool in_file = level.offset <= size && level_size <= size - level.offset;
            if (!in_file || level_size < layout.ImageSize(level.width, level.height)) std::abort();
        }
    }
    return 0;
}

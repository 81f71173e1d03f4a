#include "engine/geometry/dds/dds_interface.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>

#include "engine/core/base/flags.h"
#include "engine/geometry/dds/pixel_blocks.h"

namespace lumora::engine {

std::unique_ptr<DDS> DDSLoad(const char* name, int flip, std::uint8_t* memory, int length) {
    if (memory) return DDS::Load(std::span(memory, std::max(length, 0)), flip != 0);
    return name ? DDS::Load(std::string(name), flip != 0) : nullptr;
}

void DDSFree(std::unique_ptr<DDS> record) { record.reset(); }

int DDSMipmapCount(int width, int height) { return DDS::MipmapCount(width, height); }

void DDSCopyRect(const std::uint8_t* source, int source_width, int source_height, int x, int y,
                 std::uint8_t* destination, int width, int height, int bytes_per_pixel, int flip,
                 int format) {
    if (!source || !destination) return;
    const PixelFormat pixel_format{format, bytes_per_pixel};
    const formats::BlockLayout layout = pixel_format.Layout();
    const std::span source_bytes(source, layout.ImageSize(source_width, source_height));
    CopyRect({source_bytes, source_width, source_height, pixel_format}, {x, y, width, height},
             {destination, layout.ImageSize(width, height)}, flip != 0);
}

std::uint8_t* DDSPointerField(DDS* record, int code) {
    if (!record) return nullptr;
    switch (static_cast<DDSField>(code)) {
        case DDSField::kBuffer: return record->buffer;
        case DDSField::kDxt: return record->dxt;
        default: return nullptr;
    }
}

int* DDSIntField(DDS* record, int code) {
    if (!record) return nullptr;
    switch (static_cast<DDSField>(code)) {
        case DDSField::kWidth: return &record->width;
        case DDSField::kHeight: return &record->height;
        case DDSField::kDepth: return &record->depth;
        case DDSField::kMipmapCount: return &record->mipmapcount;
        case DDSField::kPitch: return &record->pitch;
        case DDSField::kSize: return &record->size;
        default: return nullptr;
    }
}

int* DDSGLField(DDS* record, int code) {
    if (!record) return nullptr;
    switch (static_cast<DDSField>(code)) {
        case DDSField::kFormat: return &record->format;
        case DDSField::kComponents: return &record->components;
        case DDSField::kTarget: return &record->target;
        default: return nullptr;
    }
}

DDS* DDSSubRecord(DDS* record, int code, int index) {
    if (!record || !Is(code, DDSField::kMipmaps)) return nullptr;
    return index >= 0 && index < std::ssize(record->mipmaps) ? &record->mipmaps[index] : nullptr;
}

}  // namespace lumora::engine

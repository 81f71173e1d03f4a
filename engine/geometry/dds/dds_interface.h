#pragma once

#include <cstdint>
#include <memory>

#include "engine/geometry/dds/dds.h"

// The decoder in the flat terms of the command layer: integers for switches, codes for fields.
// A null record, or a code that is not of the function's kind, gives null.

namespace lumora::engine {

enum class DDSField {
    kBuffer = 1,
    kMipmaps,
    kWidth,
    kHeight,
    kDepth,
    kMipmapCount,
    kPitch,
    kSize,
    kDxt,
    kFormat,
    kComponents,
    kTarget,
};

/// Decodes the `length` bytes at `memory`, which stay the caller's, or without them the file.
std::unique_ptr<DDS> DDSLoad(const char* name, int flip, std::uint8_t* memory, int length);
/// Ends the record and its sub-records. The file's bytes go with it only if the decoder read them.
void DDSFree(std::unique_ptr<DDS> record);

int DDSMipmapCount(int width, int height);
/// `CopyRect` on memory that the caller vouches for; see `PixelFormat::Layout` for the sizes.
void DDSCopyRect(const std::uint8_t* source, int source_width, int source_height, int x, int y,
                 std::uint8_t* destination, int width, int height, int bytes_per_pixel, int flip,
                 int format);

/// The value of `buffer` or `dxt`.
std::uint8_t* DDSPointerField(DDS* record, int code);
/// The address of a field from `width` to `size`.
int* DDSIntField(DDS* record, int code);
/// The address of `format`, `components` or `target`.
int* DDSGLField(DDS* record, int code);
/// An element of `mipmaps`; null past their end.
DDS* DDSSubRecord(DDS* record, int code, int index);

}  // namespace lumora::engine

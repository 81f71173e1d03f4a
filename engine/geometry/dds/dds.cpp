#include "engine/geometry/dds/dds.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/core/gl/gl.h"
#include "engine/core/io/file.h"
#include "engine/loaders/formats/dds_file.h"

namespace lumora::engine {
namespace {

using formats::DdsEncoding;
using formats::DdsFile;
using formats::DdsLevel;

constexpr int kRgb = 3;
constexpr int kRgba = 4;
constexpr int kPositiveYFace = 2;
constexpr int kNegativeYFace = 3;

PixelFormat PixelFormatOf(DdsEncoding encoding) {
    switch (encoding) {
        case DdsEncoding::kDxt1: return {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, kRgb};
        case DdsEncoding::kDxt3: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, kRgba};
        case DdsEncoding::kDxt5: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, kRgba};
        case DdsEncoding::kRgb: return {GL_RGB, kRgb};
        case DdsEncoding::kBgr: return {GL_BGR, kRgb};
        case DdsEncoding::kRgba: return {GL_RGBA, kRgba};
        case DdsEncoding::kBgra: break;
    }
    return {GL_BGRA, kRgba};
}

void MakeOpaque(std::span<std::uint8_t> pixels) {
    constexpr std::uint8_t kOpaque = 255;
    for (std::size_t alpha = kRgb; alpha < pixels.size(); alpha += kRgba) pixels[alpha] = kOpaque;
}

/// Makes the records that point into a parsed file.
struct RecordBuilder {
    const DdsFile& file;
    std::span<std::uint8_t> memory;
    bool flip;

    DDS Blank() const {
        const PixelFormat format = PixelFormatOf(file.encoding);
        DDS record;
        record.format = format.gl_format;
        record.components = format.bytes_per_pixel;
        record.target = file.IsCubeMap() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
        return record;
    }

    DDS Level(const DdsLevel& level) const {
        DDS record = Blank();
        record.width = level.width;
        record.height = level.height;
        record.depth = level.depth;
        record.pitch = level.pitch;
        record.size = level.size;
        record.dxt = memory.data() + level.offset;
        if (file.padded) MakeOpaque(record.bytes());
        if (flip) record.FlipSurface();
        return record;
    }

    DDS Face(std::span<const DdsLevel> levels) const {
        DDS face = Level(levels.front());
        for (const DdsLevel& level : levels.subspan(1)) face.mipmaps.push_back(Level(level));
        face.mipmapcount = static_cast<int>(face.mipmaps.size());
        return face;
    }

    DDS CubeMap() const {
        DDS cube = Blank();
        for (const auto& levels : file.faces) cube.mipmaps.push_back(Face(levels));
        if (flip) std::swap(cube.mipmaps[kPositiveYFace], cube.mipmaps[kNegativeYFace]);
        return cube;
    }
};

}  // namespace

std::unique_ptr<DDS> DDS::Load(const std::string& name, bool flip) {
    std::optional<std::vector<std::uint8_t>> contents = ReadWholeFile(name);
    if (!contents) return nullptr;
    auto storage = std::make_shared<std::vector<std::uint8_t>>(std::move(*contents));
    std::unique_ptr<DDS> record = Load(*storage, flip);
    if (record) record->storage_ = std::move(storage);
    return record;
}

std::unique_ptr<DDS> DDS::Load(std::span<std::uint8_t> memory, bool flip) {
    const std::optional<DdsFile> file = formats::ParseDds(memory);
    if (!file) return nullptr;
    const RecordBuilder builder{*file, memory, flip};
    auto record = std::make_unique<DDS>(file->IsCubeMap() ? builder.CubeMap()
                                                          : builder.Face(file->faces.front()));
    record->buffer = memory.data();
    return record;
}

int DDS::MipmapCount(int width, int height) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({width, height, 0}))));
}

bool DDS::IsCubeMap() const { return target == GL_TEXTURE_CUBE_MAP; }

void DDS::FlipSurface() {
    for (int slice = 0; slice < depth; ++slice) {
        const int slice_size = size / depth;
        FlipImage(bytes().subspan(static_cast<std::size_t>(slice) * slice_size, slice_size), width,
                  height, pixel_format());
    }
}

}  // namespace lumora::engine

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/gl/gl.h"
#include "engine/core/io/error_line.h"
#include "engine/core/io/file.h"
#include "engine/core/io/string_helper.h"
#include "engine/geometry/dds/dds.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"
#include "engine/geometry/texture/texture_image.h"
#include "engine/geometry/texture/texture_road.h"

namespace lumora::engine {
namespace {

using Kind = TextureCut::Kind;

bool DecodeInto(Texture& texture, const std::string& path, int flags, const TextureCut& cut) {
    constexpr const TextureRoad& kRoad = kEngineTextureRoad;
    if (cut.kind != Kind::kSlices && StringHelper::HasEnding(path, ".dds")) {
        const std::unique_ptr<DDS> dds = DDS::Load(path);
        return dds &&
               texture.TakeImage(path, flags, {*dds, dds->components == kRgbaBytes}, cut, kRoad);
    }
    std::optional<RgbaImage> image = RgbaImage::Load(path);
    return image && texture.TakeImage(
                        path, flags,
                        {image->pixels.data(), image->width, image->height, image->has_own_alpha},
                        cut, kRoad);
}

Texture* LoadOrReuse(const std::string& path, int flags, const TextureCut& cut, Texture* record) {
    Texture* const loaded = Texture::Reuse(path, flags, cut, record);
    return loaded ? loaded : Texture::LoadAnew(path, flags, cut, record);
}

TextureCut CutOfImage(int flags, int width, int height, int first, int count) {
    if (Has(flags, TextureFlag::kCubeMap)) {
        return TextureCut::CubeFaces(width, height, CubeLayout::OfWorld());
    }
    return kEngineTextureRoad.FramesOf(width, height, first, count);
}

}  // namespace

Texture* Texture::LoadTexture(const std::string& file, int flags, Texture* record) {
    const std::string path = File::ResourceFilePath(file);
    return path.empty() ? nullptr : LoadOrReuse(path, flags, CutOfImage(flags, 0, 0, 0, 1), record);
}

Texture* Texture::LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                  int frame_height, int first_frame, int frame_count,
                                  Texture* record) {
    const TextureCut cut = CutOfImage(flags, frame_width, frame_height, first_frame, frame_count);
    return LoadOrReuse(File::ResourceFilePath(file), flags, cut, record);
}

Texture* Texture::LoadCubeMapTexture(const std::string& file, int flags, int face_width,
                                     int face_height, Texture* record) {
    return LoadAnimTexture(file, flags | Bits(TextureFlag::kCubeMap), face_width, face_height, 0, 1,
                           record);
}

Texture* Texture::Copy(int new_flags) {
    const int copy_flags = new_flags != 0 ? new_flags : flags;
    const std::string path = File::ResourceFilePath(file);
    if (path.empty()) return nullptr;
    const TextureCut cut = CutOfImage(copy_flags, cut_.width, cut_.height, 0, no_frames);
    Texture* const copy = LoadAnew(path, copy_flags, cut, nullptr);
    if (!copy) return nullptr;
    copy->CopySettings(*this);
    flags = copy_flags;
    return copy;
}

Texture* Texture::Reuse(const std::string& path, int flags, const TextureCut& cut,
                        Texture* record) {
    const int blend = record ? record->blend : kDefaultBlend;
    // A listed texture of the same file and cut holds the same image, so it tells whether the
    // load would make a cube map.
    Texture* const found = tex_list.FindIf([&](const Texture& listed) {
        return listed.cut_ == cut &&
               listed.Matches(path, StoredFlags(path, flags, listed.IsCubeMap()), blend) &&
               listed.load_context_ == gl::ContextId();
    });
    if (!found) return nullptr;
    tex_list_all.Append(*found);
    if (record && !tex_list.Contains(*record)) store.Free(*record);
    return found;
}

int Texture::StoredFlags(const std::string& path, int load_flags, bool is_cube_map) {
    constexpr int kCubeMap = Bits(TextureFlag::kCubeMap);
    return (FilteredFlags(path, load_flags) & ~kCubeMap) | (is_cube_map ? kCubeMap : 0);
}

Texture* Texture::LoadAnew(const std::string& path, int flags, const TextureCut& cut,
                           Texture* record) {
    Texture* const target = record ? record : NewTexture();
    if (DecodeInto(*target, path, flags, cut)) return target;
    PrintErrorLine("Error: Can't Load File '" + path + "'");
    if (!record) store.Free(*target);
    return nullptr;
}

bool Texture::TakeImage(const std::string& path, int load_flags, const TextureImage& image,
                        const TextureCut& cut, const TextureRoad& road) {
    // The faces of a cube map are no slices of a volume.
    if (image.IsCubeMap() && cut.kind == Kind::kSlices) return false;
    const TextureCut applied = image.IsCubeMap() ? TextureCut{} : cut;
    const auto cells = applied.Cells(image.width(), image.height());
    if (!cells) return false;
    const bool has_layers = applied.kind == Kind::kFrames || applied.kind == Kind::kSlices;

    const unsigned earlier_target = Target();
    file = path;
    flags = StoredFlags(path, load_flags, image.IsCubeMap() || applied.kind == Kind::kCubeFaces);
    format = image.format();
    width = has_layers ? cut.width : image.width();
    height = has_layers ? cut.height : image.height();
    if (road.cube_size == TextureRoad::CubeSize::kOfFace) {
        if (image.IsCubeMap()) {
            width = image.face_width();
            height = image.face_height();
        } else if (applied.kind == Kind::kCubeFaces) {
            width = cut.width;
            height = cut.height;
        }
    }
    no_frames = has_layers ? cut.count : 1;
    cut_ = cut;
    load_context_ = gl::ContextId();

    // Brushes remember GL names, so a texture that is loaded again keeps its own where GL allows.
    if (Target() != earlier_target) names_.clear();
    frames.resize(applied.kind == Kind::kFrames ? cells->size() : 0);
    ProvideNames(std::max<std::size_t>(frames.size(), 1));
    for (std::size_t frame = 0; frame < frames.size(); ++frame) frames[frame] = names_[frame].get();

    if (!IsVolume()) image.ApplyTransparency(load_flags, road.spares_own_alpha);
    if (gl::HasContext()) Upload(image, applied, *cells);

    tex_list.AppendOnce(*this);
    if (!IsVolume()) tex_list_all.Append(*this);
    return true;
}

void Texture::Upload(const TextureImage& image, const TextureCut& cut,
                     std::span<const PixelRect> cells) const {
    switch (cut.kind) {
        case Kind::kWhole:
            glBindTexture(image.IsCubeMap() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, texture);
            image.UploadWhole(flags);
            break;
        case Kind::kFrames:
            for (std::size_t frame = 0; frame < cells.size(); ++frame) {
                glBindTexture(GL_TEXTURE_2D, frames[frame]);
                image.UploadCell(cells[frame], GL_TEXTURE_2D, flags, false);
            }
            break;
        case Kind::kCubeFaces:
            glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
            for (std::size_t face = 0; face < cells.size(); ++face) {
                image.UploadCell(cells[face], cut.cube.targets[face], flags, cut.cube.flip);
            }
            break;
        case Kind::kSlices:
            glBindTexture(GL_TEXTURE_3D, texture);
            image.UploadSlices(cells, cut.width, cut.height);
            break;
    }
}

}  // namespace lumora::engine

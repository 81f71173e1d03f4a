// The command layer's loader finds and decodes a file in its own way, and goes on by the engine's
// road from reuse to upload; `engine::kPixmapTextureRoad` names where the two part.

#include <algorithm>
#include <utility>

#include "engine/commands/entries/texture_entries.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/geometry/texture/texture_image.h"
#include "engine/geometry/texture/texture_road.h"
#include "engine/loaders/wrapped/images/image_file.h"
#include "platform/io/debug_log.h"
#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

using engine::TextureCut;
using engine::TextureImage;

bool AsksForCubeMap(int flags) { return Has(flags, engine::TextureFlag::kCubeMap); }

engine::CubeLayout CurrentCubeLayout() {
    engine::CubeLayout layout{.flip = TGlobal3D::Flip_Cubemap != 0};
    std::copy_n(TGlobal3D::Cubemap_Frame.begin(), engine::CubeLayout::kFaces, layout.cells.begin());
    std::copy_n(TGlobal3D::Cubemap_Face.begin(), engine::CubeLayout::kFaces,
                layout.targets.begin());
    return layout;
}

constexpr const engine::TextureRoad& kRoad = engine::kPixmapTextureRoad;

/// Converts the file's pixmap to RGBA if that is what will be uploaded.
TextureImage PrepareImage(ImageFile& file) {
    const bool has_own_alpha = HasAlpha(file.pixmap->format());
    if (file.dds) return {*file.dds->instance, has_own_alpha};
    file.pixmap = file.pixmap->Convert(platform::PixelFormat::kRgba8888);
    return {file.pixmap->pixels().data(), file.pixmap->width(), file.pixmap->height(),
            has_own_alpha};
}

}  // namespace

bool TTexture::EngineLoads() {
    constexpr int kEngineLoader = 2;
    return TGlobal3D::Texture_Loader == kEngineLoader;
}

std::shared_ptr<TTexture> TTexture::Loaded(engine::Texture* object) {
    std::shared_ptr<TTexture> loaded = CreateObject(object);
    if (loaded) loaded->InitFields();
    return loaded;
}

std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string& file, int flags,
                                                Handle<TTexture> into) {
    if (!EngineLoads()) return LoadAnimTextureStream(file, flags, 0, 0, 0, 1, into);
    return into.released() ? nullptr : Loaded(LoadTextureEntry(file, flags, into->instance));
}

std::shared_ptr<TTexture> TTexture::LoadAnimTexture(const std::string& file, int flags,
                                                    int frame_width, int frame_height,
                                                    int first_frame, int frame_count,
                                                    Handle<TTexture> into) {
    if (!EngineLoads())
        return LoadAnimTextureStream(file, flags, frame_width, frame_height, first_frame,
                                     frame_count, into);
    if (into.released()) return nullptr;
    return Loaded(LoadAnimTextureEntry(file, flags, frame_width, frame_height, first_frame,
                                       frame_count, into->instance));
}

std::shared_ptr<TTexture> TTexture::LoadAnimTextureStream(const std::string& url, int flags,
                                                          int frame_width, int frame_height,
                                                          int first_frame, int frame_count,
                                                          Handle<TTexture> into) {
    const auto load = AsksForCubeMap(flags) ? LoadCubeMapTextureStream : LoadTextureStream;
    return load(url, flags, frame_width, frame_height, first_frame, frame_count, into);
}

std::shared_ptr<TTexture> TTexture::LoadTextureStream(const std::string& url, int flags,
                                                      int frame_width, int frame_height,
                                                      int first_frame, int frame_count,
                                                      Handle<TTexture> into) {
    return LoadCut(url, flags, kRoad.FramesOf(frame_width, frame_height, first_frame, frame_count),
                   into);
}

std::shared_ptr<TTexture> TTexture::LoadCubeMapTextureStream(const std::string& url, int flags,
                                                             int face_width, int face_height,
                                                             int /*first_frame*/,
                                                             int /*frame_count*/,
                                                             Handle<TTexture> into) {
    const TextureCut faces = TextureCut::CubeFaces(face_width, face_height, CurrentCubeLayout());
    return LoadCut(url, flags | Bits(engine::TextureFlag::kCubeMap), faces, into);
}

std::shared_ptr<TTexture> TTexture::LoadCut(std::string path, int load_flags, const TextureCut& cut,
                                            Handle<TTexture> into) {
    if (into.released() || !FileFind(path)) return nullptr;

    const bool is_single_cell = cut.kind == TextureCut::Kind::kFrames && cut.count == 1;
    if (!is_unique && !is_single_cell) {
        if (auto listed = CreateObject(TextureReuseEntry(path, load_flags, cut, into->instance))) {
            platform::DebugLog(" Texture already exists: " + path);
            return listed;
        }
    }

    const std::shared_ptr<TTexture> target = into ? GetObject(into->instance) : NewTexture();
    if (target->Decode(path, load_flags, cut)) return Loaded(target->instance);
    if (!into) target->FreeTexture();
    return nullptr;
}

bool TTexture::Decode(const std::string& path, int load_flags, const TextureCut& cut) {
    ImageFile decoded(path);
    if (!decoded.pixmap) {
        platform::DebugLog(" No pixmap texture loaded: " + path);
        return false;
    }
    const TextureImage image = PrepareImage(decoded);
    if (!TextureTakeImageEntry(instance, path, load_flags, image, cut, kRoad)) {
        platform::DebugLog(" Texture cells do not fit the image: " + path);
        return false;
    }
    file_abs = FileAbs(path);
    pixmap = decoded.pixmap;
    return true;
}

std::shared_ptr<TTexture> TTexture::Copy(int new_flags) {
    if (!instance || EngineLoads()) return Loaded(TextureCopyEntry(instance, new_flags));

    const int copy_flags = new_flags != 0 ? new_flags : *flags;
    const bool is_cut = *no_frames > 1 || AsksForCubeMap(copy_flags);
    const TextureCut cell = is_cut ? TextureCutEntry(instance) : TextureCut{};
    std::shared_ptr<TTexture> copy = Create();
    TextureCopySettingsEntry(copy->instance, instance);

    const int was_unique = std::exchange(is_unique, 1);
    const bool loaded = LoadAnimTextureStream(file.str(), copy_flags, cell.width, cell.height, 0,
                                              *no_frames, copy) != nullptr;
    is_unique = was_unique;

    if (!loaded) {
        copy->FreeTexture();
        return nullptr;
    }
    *flags = copy_flags;
    return copy;
}

int TTexture::FileFind(std::string& path) {
    if (platform::ReadStream(path)) return 1;
    path = platform::StripDir(path);
    if (platform::ReadStream(path)) return 1;
    platform::DebugLog(" Invalid texture stream: " + path);
    return 0;
}

std::string TTexture::FileAbs(const std::string& path) {
    const std::string slashed = platform::WithForwardSlashes(path);
    const bool is_absolute = slashed.starts_with('/') || slashed.find(':') != std::string::npos;
    return is_absolute ? slashed : platform::CurrentDir() + "/" + slashed;
}

}  // namespace lumora

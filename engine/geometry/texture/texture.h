#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/core/base/object.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/gl/gl_name.h"
#include "engine/geometry/texture/texture_cut.h"
#include "engine/geometry/texture/texture_flags.h"

namespace lumora::engine {

class Camera;
class TextureImage;
struct TextureRoad;

/// An entry of `Texture::filter_list`.
struct TextureFilterRule {
    std::string Text;  ///< Looked for in a texture's file name, case and all; empty matches any.
    int flags = 0;
};

/// A GL texture, where it came from, and how it is to be applied.
///
/// Loaded textures are shared: loading the same file in the same way again gives the same
/// texture, and the first `FreeTexture` ends it for all its users.
class Texture : public Object {
public:
    static constexpr int kMaxTexEnvEntries = 12;
    static constexpr int kDefaultBlend = Bits(LayerBlend::kModulate);

    /// Whether a camera that renders into a texture has a stencil buffer there.
    enum class Stencil { kWithout, kWith };

    static inline Store<Texture> store;
    /// Every loaded texture, oldest first.
    static inline Registry<Texture> tex_list;
    /// One entry for each time a load has handed a texture out.
    static inline Registry<Texture> tex_list_all;
    static inline std::vector<TextureFilterRule> filter_list;

    static inline int AnIsoSupport = 0;    ///< 1 when the driver filters anisotropically.
    static inline float global_aniso = 0;  ///< Above 0: bounds the anisotropy of all textures.

    // Making and freeing.

    /// Without a GL name, and in no list.
    static Texture* NewTexture();
    /// In no list. It has no storage until the first transfer into it.
    static Texture* CreateTexture(int width, int height, int flags);
    /// Destroys a loaded texture. One that is in no list stays until its maker frees it from
    /// `store`.
    void FreeTexture();

    // Loading. A failed load prints a line, gives null and leaves `record` as it was. Otherwise
    // the image goes into `record` (null: a new one), unless an equal texture is listed: then that
    // is the result, and an unlisted `record` is destroyed.

    static Texture* LoadTexture(const std::string& file, int flags, Texture* record = nullptr);
    static Texture* LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                    int frame_height, int first_frame, int frame_count,
                                    Texture* record = nullptr);
    static Texture* LoadCubeMapTexture(const std::string& file, int flags, int face_width,
                                       int face_height, Texture* record = nullptr);
    /// Loads the file once more, into a texture of its own with the same settings. Frames are cut
    /// from the first cell on. `new_flags` other than 0 replace the flags of both textures.
    Texture* Copy(int new_flags);

    // The steps of a load, for loaders with decoders of their own.

    /// Hands out the listed texture that such a load would only make again, or null. It takes the
    /// place of `record`, which is destroyed unless it is listed.
    static Texture* Reuse(const std::string& path, int flags, const TextureCut& cut,
                          Texture* record);
    /// Decodes the file into `record` (null: a new one), whatever is listed already.
    static Texture* LoadAnew(const std::string& path, int flags, const TextureCut& cut,
                             Texture* record);
    /// Makes `image` the content of this texture and lists it, as `road` has it. False, with the
    /// texture unchanged, when the image cannot be cut that way. A file that holds a cube map is
    /// never cut.
    bool TakeImage(const std::string& path, int load_flags, const TextureImage& image,
                   const TextureCut& cut, const TextureRoad& road);
    /// Takes over the file names, the blend, the coordinate set and the transform.
    void CopySettings(const Texture& source);

    // Filters add flags to the textures that are made or loaded after them.

    static void TextureFilter(const std::string& text, int flags);
    static void ClearTextureFilters();
    static int FilteredFlags(const std::string& file, int flags);
    void FilterFlags() { flags = FilteredFlags(file, flags); }
    /// The first texture in `list` with the same file, flags and blend, or null.
    Texture* TexInList(const Registry<Texture>& list) const;

    // Settings.

    void TextureBlend(int mode) { blend = mode; }
    void TextureCoords(int set) { coords = set; }
    /// A scale of 0 makes the call do nothing.
    void ScaleTexture(float u, float v);
    void PositionTexture(float u, float v);
    void RotateTexture(float degrees) { angle = degrees; }
    void TextureMultitex(float factor) { multitex_factor = factor; }
    void TextureAnIsotropic(float level) { anisotropy = level; }
    /// Appends a custom texture-environment entry, if there is room, and selects the custom blend.
    /// A `target` or `name` of 0 drops all entries instead.
    void TextureGLTexEnvi(int target, int name, int value);
    /// The value also becomes the `multitex_factor`.
    void TextureGLTexEnvf(int target, int name, float value);

    std::string TextureName() const { return file; }
    /// How the image was cut when it was loaded.
    const TextureCut& cut() const { return cut_; }
    bool IsCubeMap() const { return Has(flags, TextureFlag::kCubeMap); }
    bool IsVolume() const { return cut_.kind == TextureCut::Kind::kSlices; }
    /// The GL target that the texture is bound to: GL refuses its names on any other.
    unsigned Target() const;
    /// Whether the GL name is that of the texture or of one of its frames. A name that a brush
    /// remembers is not, once a load has given the texture new names.
    bool HasName(unsigned name) const {
        return name == texture || std::find(frames.begin(), frames.end(), name) != frames.end();
    }
    /// Whether `texture` is a name that the texture made itself, and so bound to its own target.
    bool MadeItsName() const { return !names_.empty() && names_.front().get() == texture; }

    // Transfers. They concern frame 0, or the face `cube_face` of a cube map. Buffers hold
    // `width` x `height` RGBA pixels, the row at v = 0 first. The window is read from its top left
    // corner.

    /// Cheap enough for every frame when `width` and `height` are powers of two.
    void BufferToTex(const std::uint8_t* pixels);
    /// Leaves the buffer as it is when the texture holds no colours.
    void TexToBuffer(std::uint8_t* pixels);
    /// The `fast` copy arrives upside down, which is made up for by overwriting the scale.
    void BackBufferToTex(bool fast);
    /// Renders with the camera's own viewport, which the caller fits to the texture.
    void CameraToTex(Camera& camera, Stencil stencil = Stencil::kWith);
    /// Makes this a depth texture: of what the camera sees, or without one of the window.
    void DepthBufferToTex(Camera* camera);

    unsigned texture = 0;  ///< The GL name; frame 0 of an animated texture.
    std::string file;
    std::vector<unsigned> frames;    ///< The GL name of each frame; empty for a single image.
    int flags = 0;                   ///< `TextureFlag` bits.
    int blend = kDefaultBlend;       ///< A `LayerBlend`.
    int coords = 0;                  ///< 0: the first coordinate set; else the second.
    float u_scale = 1, v_scale = 1;  ///< Reciprocals of the scale.
    float u_pos = 0, v_pos = 0;      ///< The position, negated.
    float angle = 0;                 ///< Degrees.
    std::string file_abs;
    int width = 0, height = 0;  ///< Pixels; of one frame or slice.
    int no_frames = 1;
    /// The framebuffer and the depth renderbuffer; empty until a camera renders into the texture.
    std::vector<unsigned> framebuffer;
    int cube_face = 0;                            ///< 0 to 5: -X, +Z, +X, -Z, -Y, +Y.
    int cube_mode = Bits(CubeMode::kReflection);  ///< Any other number generates no coordinates.

    std::array<int, kMaxTexEnvEntries> tex_env_target{};
    std::array<int, kMaxTexEnvEntries> tex_env_pname{};
    std::array<int, kMaxTexEnvEntries> tex_env_ivalue{};
    std::array<float, kMaxTexEnvEntries> tex_env_fvalue{};
    int tex_env_count = 0;

    float multitex_factor = 0.5f;  ///< The weight of the interpolating blend.
    int format = 0;                ///< The GL format of a DDS image; else 0.
    float anisotropy = 0;          ///< Above 0: bounds the anisotropy of this texture.

private:
    bool Matches(const std::string& other_file, int other_flags, int other_blend) const;
    /// The flags that a load with `load_flags` stores: with the filters' flags, and with the cube
    /// bit only for a cube map, which only the image and its cut make.
    static int StoredFlags(const std::string& path, int load_flags, bool is_cube_map);
    bool AddTexEnvEntry(int target, int name, int int_value, float float_value);

    /// Sees to it that there are at least `count` live GL names, and puts the first in `texture`.
    void ProvideNames(std::size_t count);
    void Upload(const TextureImage& image, const TextureCut& cut,
                std::span<const PixelRect> cells) const;

    /// Gives the GL target of the image that a transfer concerns, or nothing when there is none.
    std::optional<unsigned> BindForTransfer();
    /// The same, but refuses a cube map that is not square, as GL would.
    std::optional<unsigned> BindForWriting();
    void CopyFromWindow(unsigned image_target, unsigned internal_format) const;
    void BindFramebuffer();
    /// Goes back to the window and builds the mip levels of what was rendered.
    void FinishRendering() const;
    bool CanRenderInto() const;
    /// Has pixels, and no side longer than GL's largest texture.
    bool FitsGl() const;

    TextureCut cut_;
    unsigned load_context_ = 0;  ///< A texture is not reused after its GL context has ended.
    std::vector<gl::TextureName> names_;  ///< Own what `texture` and `frames` name.
    gl::FramebufferName framebuffer_name_;
    gl::RenderbufferName renderbuffer_name_;
};

}  // namespace lumora::engine

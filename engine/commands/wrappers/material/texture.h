#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/texture_data.h"
#include "platform/pixmap/pixmap.h"

namespace lumora {

/// An image in GL, and how it is applied.
///
/// Loading the same file in the same way again gives the same texture, and the first `FreeTexture`
/// ends it for all its users. The `frame` of a transfer has no effect.
class TTexture : public ObjectWrapper<TTexture, engine::Texture> {
public:
    using Pixmap = std::shared_ptr<platform::TPixmap>;

    static constexpr int kDefaultFlags = 9;  ///< Colour, mipmapped.

    /// Gives a 3D texture a `TMaterial`.
    static std::shared_ptr<TTexture> NewWrapper(engine::Texture& object);

    // ---- Making and freeing ----

    /// An empty texture to load into.
    static std::shared_ptr<TTexture> NewTexture();
    static std::shared_ptr<TTexture> Create() { return NewTexture(); }
    /// A texture for the transfers to fill. It has one frame, whatever `frames`.
    static std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = kDefaultFlags,
                                                   int frames = 1);
    /// Loads the file once more. `new_flags` other than 0 replace the flags of both textures.
    std::shared_ptr<TTexture> Copy(int new_flags = 0);
    void FreeTexture();

    // ---- Loading ----
    // A failed load gives null and leaves `into` as it was. Otherwise go on with the result: when
    // the file is loaded already, that is the listed texture, and an unlisted `into` is freed.

    /// These two use the loader that `TGlobal3D::Texture_Loader` names.
    static std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = kDefaultFlags,
                                                 Handle<TTexture> into = nullptr);
    static std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags,
                                                     int frame_width, int frame_height,
                                                     int first_frame, int frame_count,
                                                     Handle<TTexture> into = nullptr);

    /// The command layer's own loader. It reads any URL through the pixmap loaders, reports to the
    /// debug log, and lets the alpha flag spare an image that has alpha of its own. The first of
    /// the three chooses between the others by the cube-map flag.
    static std::shared_ptr<TTexture> LoadAnimTextureStream(const std::string& url, int flags,
                                                           int frame_width, int frame_height,
                                                           int first_frame, int frame_count,
                                                           Handle<TTexture> into = nullptr);
    static std::shared_ptr<TTexture> LoadTextureStream(const std::string& url, int flags,
                                                       int frame_width, int frame_height,
                                                       int first_frame, int frame_count,
                                                       Handle<TTexture> into = nullptr);
    static std::shared_ptr<TTexture> LoadCubeMapTextureStream(const std::string& url, int flags,
                                                              int face_width, int face_height,
                                                              int first_frame, int frame_count,
                                                              Handle<TTexture> into = nullptr);

    /// 1 when `path` opens, or else its bare file name, to which it is then cut.
    static int FileFind(std::string& path);
    static std::string FileAbs(const std::string& path);

    // ---- Pixmaps. Null gives null or 0. ----

    /// The smallest power of two that is at least `size`.
    static int Pow2Size(int size);
    /// The pixmap itself if its sides are powers of two, else a copy enlarged to the next.
    static Pixmap AdjustPixmap(const Pixmap& image);
    /// From a grid of samples: 4 (masked) when all are opaque or all clear, else 2 (alpha).
    static int CheckAlpha(const Pixmap& image);
    /// These two change a pixmap with alpha in place and give it back; of one without, they give
    /// a changed copy with alpha. Brightness becomes alpha.
    static Pixmap ApplyAlpha(const Pixmap& image, float discard = 1);
    /// The pixels of one colour become clear. Note that blue comes first.
    static Pixmap ApplyMask(const Pixmap& image, int blue, int green, int red);

    // ---- Filters and lists ----

    /// Adds `flags` to every later texture whose file name holds `text`.
    static void TextureFilter(const std::string& text, int flags);
    static void ClearTextureFilters();
    void FilterFlags();
    /// The first listed texture with this file, these flags and this blend.
    std::shared_ptr<TTexture> TexInList() const;
    /// Only `tex_list` and `tex_list_all` are heeded.
    void TextureListAdd(const WrapperList& list);
    void TextureListRemove(const WrapperList& list);
    static std::shared_ptr<TTexture> GetBrushTexture(Handle<TBrush> brush, int index = 0);

    // ---- Settings ----

    /// Uploads nothing again, so the alpha and mask flags come too late here.
    void TextureFlags(int new_flags);
    void TextureBlend(int mode);
    void TextureCoords(int set);
    void ScaleTexture(float u, float v);
    void PositionTexture(float u, float v);
    void RotateTexture(float degrees);
    void SetCubeFace(int face);
    void SetCubeMode(int mode);
    void TextureMultitex(float factor);
    void TextureAnIsotropic(float level);
    static void GlobalAnIsotropic(float level);
    /// Adds one of up to 12 texture-environment settings; a `target` or `name` of 0 drops them all.
    void TextureGLTexEnvi(int target, int name, int value);
    void TextureGLTexEnvf(int target, int name, float value);
    void AlphaDiscard(float value);

    int TextureWidth() const;
    int TextureHeight() const;
    std::string TextureName() const;
    int CountMipmaps() const;

    // ---- Transfers; see `engine::Texture`. ----

    void BufferToTex(const void* pixels, int frame = 0);
    void TexToBuffer(void* pixels, int frame = 0);
    void BackBufferToTex(int frame = 0, int unused = 0, int fast = 0);
    void CameraToTex(Handle<TCamera> camera, int frame = 0);
    /// A null camera takes the window's depth buffer.
    void DepthBufferToTex(Handle<TCamera> camera = nullptr);
    /// What the two above call before GL 2.1, where there may be no stencil buffer to render with.
    void CameraToTexEXT(Handle<TCamera> camera, int frame = 0);
    void DepthBufferToTexEXT(Handle<TCamera> camera = nullptr, int frame = 0);

    // ---- Fields ----

    static constexpr TPtrMap<TTexture> tex_map{};
    /// Every loaded texture, and one entry for each time a load has handed one out.
    static constexpr StaticList<TTexture, TextureListItemEntry, class_id::kTexture, 2> tex_list{};
    static constexpr StaticList<TTexture, TextureListItemEntry, class_id::kTexture, 20>
        tex_list_all{};
    static constexpr ListCursor tex_list_id{tex_list};
    static constexpr ListCursor tex_list_all_id{tex_list_all};
    static constexpr StaticMember<StaticIntEntry, class_id::kTexture, 22> AnIsoSupport{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kTexture, 23> global_aniso{};
    static inline int is_unique = 0;  ///< Not 0: the command layer's loader reuses nothing.

    Member<TexturePointerEntry, 1> texture{this};
    TextMember<TextureStringEntry, TextureSetStringEntry, 3> file{this};
    Member<TexturePointerEntry, 4> frames{this};
    Member<TextureIntEntry, 5> flags{this};
    Member<TextureIntEntry, 6> blend{this};
    Member<TextureIntEntry, 7> coords{this};
    Member<TextureFloatEntry, 8> u_scale{this};
    Member<TextureFloatEntry, 9> v_scale{this};
    Member<TextureFloatEntry, 10> u_pos{this};
    Member<TextureFloatEntry, 11> v_pos{this};
    Member<TextureFloatEntry, 12> angle{this};
    TextMember<TextureStringEntry, TextureSetStringEntry, 13> file_abs{this};
    Member<TextureIntEntry, 14> width{this};
    Member<TextureIntEntry, 15> height{this};
    Member<TextureIntEntry, 16> no_frames{this};
    Member<TexturePointerEntry, 17> framebuffer{this};
    Member<TextureIntEntry, 18> cube_face{this};
    Member<TextureIntEntry, 19> cube_mode{this};
    Member<TextureIntEntry, 21> format{this};
    Member<TextureNamesEntry, 4> gltex{this};  ///< `frames`, or without any `texture`.

    Pixmap pixmap;                    ///< What the command layer's loader decoded.
    float discard = 1;                ///< Has no effect.
    std::array<int, 1> no_mipmaps{};  ///< `CountMipmaps` as of the last load.

protected:
    void InitFields() override;

private:
    void OnRelease() override { pixmap = nullptr; }

    static bool EngineLoads();
    /// The wrapper of a texture that has just been loaded, if any.
    static std::shared_ptr<TTexture> Loaded(engine::Texture* object);
    static std::shared_ptr<TTexture> LoadCut(std::string path, int load_flags,
                                             const engine::TextureCut& cut, Handle<TTexture> into);
    /// Writes to the debug log why it gives false: the file did not decode, or the cut's cells do
    /// not fit the image.
    bool Decode(const std::string& path, int load_flags, const engine::TextureCut& cut);

    LifeLog log_{"TTexture"};
};

/// A 3D texture, which serves only to be given to `ShaderMaterial`. Its `exists` stays 0.
class TMaterial : public Subtype<TMaterial, engine::Material, TTexture> {
public:
    /// Stacks the first `slice_count` cells of an image. `first` has no effect.
    static std::shared_ptr<TMaterial> LoadMaterial(const std::string& file, int flags,
                                                   int slice_width, int slice_height, int first,
                                                   int slice_count);

private:
    void InitFields() override {}
};

}  // namespace lumora

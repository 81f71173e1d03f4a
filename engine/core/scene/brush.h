#pragma once

#include <array>
#include <string>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"

namespace lumora::engine {

class Texture;

/// The bits of `Brush::fx`.
enum class Fx {
    kFullBright = 1,
    kVertexColors = 2,
    kFlatShaded = 4,
    kNoFog = 8,
    kTwoSided = 16,
    kSeeThrough = 32,  ///< Drawn blended even at an alpha of 1.
};

/// The values of `Brush::blend`.
enum class Blend {
    kDefault = 0,  ///< As `kAlpha`; on an entity it leaves the choice to each surface.
    kAlpha = 1,
    kMultiply = 2,
    kAdd = 3,
    kCustom = 6,  ///< By `gl_blend_src` and `gl_blend_dst`.
};

/// A material: colour, shininess, blend mode, effects and up to eight texture layers.
///
/// Every entity and every surface has one inside it. A free-standing brush is only a template:
/// painting copies its settings, so later changes do not reach what was painted.
class Brush : public Object {
public:
    static constexpr int kTextureSlots = 8;
    static constexpr int kGlSrcAlpha = 0x0302;
    static constexpr int kGlOneMinusSrcAlpha = 0x0303;

    /// The free-standing brushes, oldest first.
    static inline Registry<Brush> brush_list;

    /// Colour components run from 0 to 255.
    static Brush* CreateBrush(float r = 255, float g = 255, float b = 255);
    /// Null when the texture cannot be loaded. The scales go into the texture, which other loads
    /// of the file share, as they are and not as reciprocals.
    static Brush* LoadBrush(const std::string& file, int flags, float u_scale = 1,
                            float v_scale = 1);
    /// A free-standing brush with the same settings.
    Brush* Copy() const;
    /// Does nothing to the brush of an entity or a surface. Textures stay loaded.
    void FreeBrush();

    /// 1 when surfaces with these brushes may be merged. Names, animation frames and the blend
    /// factor pair are not compared; two nulls are equal.
    static int CompareBrushes(const Brush* a, const Brush* b);

    void BrushColor(float r, float g, float b);
    void BrushAlpha(float value) { alpha = value; }
    void BrushShininess(float value) { shine = value; }
    void BrushBlend(int mode) { blend = mode; }
    /// Blends by GL's factors from now on. Leaves the brush as it is unless GL knows both.
    void BrushGLBlendFunc(int source, int destination);
    void BrushFX(int flags) { fx = flags; }
    /// `frame` is clamped to the frames that the texture has.
    void BrushTexture(Texture& texture, int frame = 0, int index = 0);
    Texture* GetBrushTexture(int index = 0) const;

    /// Takes every setting of `other` except the blend factor pair.
    void AssignKeepingBlendFactors(const Brush& other);

    /// Whether what it paints must be drawn blended.
    bool IsSeeThrough() const;

    int no_texs = 0;  ///< One more than the highest slot ever set; slots below may be empty.
    std::string name;
    float shine = 0;
    int blend = 0;  ///< A `Blend`.
    // From 0 to 1. The four start on 16 bytes, so that they share one cache line wherever the
    // brush lies: particles change colour at every update.
    alignas(16) float red = 1;
    float green = 1, blue = 1, alpha = 1;
    int fx = 0;                                    ///< `Fx` bits.
    std::array<int, kTextureSlots> cache_frame{};  ///< The GL name to bind for each slot.
    std::array<Ref<Texture>, kTextureSlots> tex;
    int gl_blend_src = kGlSrcAlpha;
    int gl_blend_dst = kGlOneMinusSrcAlpha;

private:
    static Store<Brush> store_;
};

inline Store<Brush> Brush::store_;

}  // namespace lumora::engine

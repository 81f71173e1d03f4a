#pragma once

#include <memory>
#include <string>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/brush_data.h"
#include "engine/commands/wrappers/material/texture.h"

namespace lumora {

/// A material: colour, shininess, blend mode, effects and texture layers. Painting copies it, so
/// later changes do not reach what was painted.
class TBrush : public ObjectWrapper<TBrush, engine::Brush> {
public:
    static constexpr int kTextureSlots = 8;

    static std::shared_ptr<TBrush> CreateBrush(float red = 255, float green = 255,
                                               float blue = 255);
    /// Null when the texture cannot be loaded. The scales go into the texture as they are.
    static std::shared_ptr<TBrush> LoadBrush(const std::string& file,
                                             int flags = TTexture::kDefaultFlags, float u_scale = 1,
                                             float v_scale = 1);
    /// These three give a new brush, which the caller frees.
    static std::shared_ptr<TBrush> GetEntityBrush(Handle<TEntity> entity);
    static std::shared_ptr<TBrush> GetSurfaceBrush(Handle<TSurface> surface);
    std::shared_ptr<TBrush> Copy() const;
    /// Does nothing to the brush inside an entity or a surface.
    void FreeBrush();
    /// Frees its textures, for all their users.
    void FreeBrushTextures();

    /// 1 when surfaces with these brushes may be merged. Two nulls are equal.
    static int CompareBrushes(Handle<TBrush> a, Handle<TBrush> b);

    void BrushColor(float r, float g, float b);
    /// All four run from 0 to 1.
    void BrushGLColor(float r, float g, float b, float a);
    void BrushAlpha(float value);
    void BrushShininess(float value);
    void BrushBlend(int mode);
    /// Blends with a pair of GL's factors.
    void BrushGLBlendFunc(int source, int destination);
    void BrushFX(int flags);
    void BrushTexture(Handle<TTexture> texture, int frame = 0, int index = 0);
    std::shared_ptr<TTexture> GetBrushTexture(int index = 0) const;

    // ---- Fields ----

    static constexpr TPtrMap<TBrush> brush_map{};
    /// The free-standing brushes.
    static constexpr StaticList<TBrush, BrushListItemEntry, class_id::kBrush, 12> brush_list{};
    static constexpr ListCursor brush_list_id{brush_list};

    Member<BrushIntEntry, 1> no_texs{this};
    TextMember<BrushStringEntry, BrushSetStringEntry, 2> name{this};
    Member<BrushFloatEntry, 3> red{this};
    Member<BrushFloatEntry, 4> green{this};
    Member<BrushFloatEntry, 5> blue{this};
    Member<BrushFloatEntry, 6> alpha{this};
    Member<BrushFloatEntry, 7> shine{this};
    Member<BrushIntEntry, 8> blend{this};
    Member<BrushIntEntry, 9> fx{this};
    Member<BrushCacheFrameEntry, 10> cache_frame{this};
    ObjectSlots<TTexture, BrushTextureSlotEntry, 11> tex{this};

private:
    /// Wraps the textures too, so that those that the engine loaded show in the texture lists.
    void InitFields() override;

    LifeLog log_{"TBrush"};
};

}  // namespace lumora

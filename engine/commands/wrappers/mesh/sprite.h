#pragma once

#include <memory>
#include <string>

#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

/// A square that turns to face the camera. All sprites list one and the same surface.
class TSprite : public EntityKind<TSprite, engine::Sprite, TMesh> {
public:
    /// A sprite outside the scene and without a surface.
    static std::shared_ptr<TSprite> NewSprite();
    static std::shared_ptr<TSprite> Create() { return NewSprite(); }
    static std::shared_ptr<TSprite> CreateSprite(Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TSprite> LoadSprite(const std::string& file, int flags = 1,
                                               Handle<TEntity> new_parent = nullptr);

    void RotateSprite(float degrees);
    void ScaleSprite(float x, float y);
    void HandleSprite(float x, float y);
    void SpriteViewMode(int mode);
    void SpriteRenderMode(int mode);

    /// Shows a rectangle of a texture, given in pixels, on *every* sprite.
    void SpriteTexCoords(int x, int y, int width, int height, int texture_width, int texture_height,
                         int set = 0);
    /// Colours a corner of *every* sprite: 0 is the lower left, and they run clockwise.
    void SpriteVertexColor(int corner, float red, float green, float blue);

    // ---- Fields ----

    Member<SpriteFloatEntry, 1> angle{this};
    Member<SpriteFloatEntry, 2> scale_x{this};
    Member<SpriteFloatEntry, 3> scale_y{this};
    Member<SpriteFloatEntry, 4> handle_x{this};
    Member<SpriteFloatEntry, 5> handle_y{this};
    Member<SpriteIntEntry, 6> view_mode{this};
    Member<SpriteIntEntry, 7> render_mode{this};

private:
    LifeLog log_{"TSprite"};
};

}  // namespace lumora

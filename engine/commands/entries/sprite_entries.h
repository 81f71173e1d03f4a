#pragma once

#include <string>

#include "engine/geometry/mesh/sprite.h"

namespace lumora {

inline engine::Sprite* NewSpriteEntry() { return engine::Sprite::NewSprite(); }

inline engine::Sprite* CreateSpriteEntry(engine::Entity* parent) {
    return engine::Sprite::CreateSprite(parent);
}

inline engine::Sprite* LoadSpriteEntry(const std::string& file, int flags, engine::Entity* parent) {
    return engine::Sprite::LoadSprite(file, flags, parent);
}

inline void RotateSpriteEntry(engine::Sprite* sprite, float degrees) {
    if (sprite) sprite->RotateSprite(degrees);
}

inline void ScaleSpriteEntry(engine::Sprite* sprite, float x, float y) {
    if (sprite) sprite->ScaleSprite(x, y);
}

inline void HandleSpriteEntry(engine::Sprite* sprite, float x, float y) {
    if (sprite) sprite->HandleSprite(x, y);
}

inline void SpriteViewModeEntry(engine::Sprite* sprite, int mode) {
    if (sprite) sprite->SpriteViewMode(mode);
}

inline void SpriteRenderModeEntry(engine::Sprite* sprite, int mode) {
    if (sprite) sprite->SpriteRenderMode(mode);
}

inline void SpriteTexCoordsEntry(engine::Sprite* sprite, int x, int y, int width, int height,
                                 int texture_width, int texture_height, int set) {
    if (sprite) sprite->SpriteTexCoords(x, y, width, height, texture_width, texture_height, set);
}

inline void SpriteVertexColorEntry(engine::Sprite* sprite, int corner, float red, float green,
                                   float blue) {
    if (sprite) sprite->SpriteVertexColor(corner, red, green, blue);
}

}  // namespace lumora

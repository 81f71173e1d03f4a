#include "engine/commands/wrappers/mesh/sprite.h"

#include "engine/commands/entries/sprite_entries.h"

namespace lumora {

std::shared_ptr<TSprite> TSprite::NewSprite() { return CreateObject(NewSpriteEntry()); }

std::shared_ptr<TSprite> TSprite::CreateSprite(Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateSpriteEntry);
}

std::shared_ptr<TSprite> TSprite::LoadSprite(const std::string& file, int flags,
                                             Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, LoadSpriteEntry, file, flags);
}

void TSprite::RotateSprite(float degrees) { RotateSpriteEntry(object(), degrees); }

void TSprite::ScaleSprite(float x, float y) { ScaleSpriteEntry(object(), x, y); }

void TSprite::HandleSprite(float x, float y) { HandleSpriteEntry(object(), x, y); }

void TSprite::SpriteViewMode(int mode) { SpriteViewModeEntry(object(), mode); }

void TSprite::SpriteRenderMode(int mode) { SpriteRenderModeEntry(object(), mode); }

void TSprite::SpriteTexCoords(int x, int y, int width, int height, int texture_width,
                              int texture_height, int set) {
    SpriteTexCoordsEntry(object(), x, y, width, height, texture_width, texture_height, set);
}

void TSprite::SpriteVertexColor(int corner, float red, float green, float blue) {
    SpriteVertexColorEntry(object(), corner, red, green, blue);
}

}  // namespace lumora

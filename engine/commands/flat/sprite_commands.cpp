#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TSprite> CreateSprite(Handle<TEntity> parent) {
    return TSprite::CreateSprite(parent);
}

std::shared_ptr<TSprite> LoadSprite(const std::string& file, int flags, Handle<TEntity> parent) {
    return TSprite::LoadSprite(file, flags, parent);
}

std::shared_ptr<TSprite> NewSprite() { return TSprite::NewSprite(); }

void RotateSprite(Handle<TSprite> sprite, float degrees) { sprite->RotateSprite(degrees); }

void ScaleSprite(Handle<TSprite> sprite, float x, float y) { sprite->ScaleSprite(x, y); }

void HandleSprite(Handle<TSprite> sprite, float x, float y) { sprite->HandleSprite(x, y); }

void SpriteViewMode(Handle<TSprite> sprite, int mode) { sprite->SpriteViewMode(mode); }

void SpriteRenderMode(Handle<TSprite> sprite, int mode) { sprite->SpriteRenderMode(mode); }

}  // namespace lumora

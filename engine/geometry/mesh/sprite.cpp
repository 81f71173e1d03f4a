#include "engine/geometry/mesh/sprite.h"

#include <memory>
#include <tuple>

#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/quad.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

enum Corner { kLowerLeft, kUpperLeft, kUpperRight, kLowerRight };

const std::shared_ptr<Surface>& SharedQuad() {
    static const std::shared_ptr<Surface> quad = [] {
        auto surface = std::make_shared<Surface>();
        AddQuad(*surface, {1, 0, 0}, {0, 1, 0}, /*normal=*/{});
        return surface;
    }();
    return quad;
}

float Fraction(double pixels, int whole) { return static_cast<float>(pixels / whole); }

}  // namespace

Sprite* Sprite::CreateSprite(Entity* parent) {
    Sprite* const sprite = Spawn<Sprite>("Sprite", parent);
    sprite->surf_list.push_back(SharedQuad());
    sprite->no_surfs = 1;
    sprite->EntityFX(Bits(Fx::kFullBright));
    return sprite;
}

Sprite* Sprite::LoadSprite(const std::string& file, int flags, Entity* parent) {
    Texture* const texture = Texture::LoadTexture(file, flags);
    if (!texture) return nullptr;
    Sprite* const sprite = CreateSprite(parent);
    sprite->EntityTexture(*texture);
    if (!Has(flags, TextureFlag::kAlpha) && !Has(flags, TextureFlag::kMasked)) {
        sprite->EntityBlend(Bits(Blend::kAdd));
    }
    return sprite;
}

Entity* Sprite::Duplicate() {
    const auto state = [](auto& s) {
        return std::tie(s.brush, s.no_surfs, s.surf_list, s.mat_sp, s.angle, s.scale_x, s.scale_y,
                        s.handle_x, s.handle_y, s.view_mode, s.render_mode);
    };
    Sprite* const copy = NewSprite();
    state(*copy) = state(*this);
    return copy;
}

void Sprite::ScaleSprite(float x, float y) {
    scale_x = x;
    scale_y = y;
}

void Sprite::HandleSprite(float x, float y) {
    handle_x = x;
    handle_y = y;
}

void Sprite::SpriteTexCoords(int x, int y, int width, int height, int texture_width,
                             int texture_height, int set) {
    Surface* const quad = GetSurface(1);
    if (!quad || texture_width == 0 || texture_height == 0) return;
    const float left = Fraction(x, texture_width);
    const float right = Fraction(static_cast<double>(x) + width, texture_width);
    const float top = Fraction(y, texture_height);
    const float bottom = Fraction(static_cast<double>(y) + height, texture_height);
    quad->VertexTexCoords(kLowerLeft, left, bottom, 0, set);
    quad->VertexTexCoords(kUpperLeft, left, top, 0, set);
    quad->VertexTexCoords(kUpperRight, right, top, 0, set);
    quad->VertexTexCoords(kLowerRight, right, bottom, 0, set);
}

void Sprite::SpriteVertexColor(int vertex, float red, float green, float blue) {
    if (Surface* const quad = GetSurface(1)) quad->VertexColor(vertex, red, green, blue);
}

}  // namespace lumora::engine

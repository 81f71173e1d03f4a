#include "engine/core/base/color.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

void Entity::EntityColor(float red, float green, float blue, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.BrushColor(red, green, blue); });
}

void Entity::EntityRed(float red, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.red = UnitColor(red); });
}

void Entity::EntityGreen(float green, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.green = UnitColor(green); });
}

void Entity::EntityBlue(float blue, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.blue = UnitColor(blue); });
}

void Entity::EntityAlpha(float alpha, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.alpha = alpha; });
}

void Entity::EntityShininess(float shine, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.shine = shine; });
}

void Entity::EntityBlend(int blend, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) {
        entity.brush.blend = blend;
        const Mesh* const mesh = entity.AsMesh();
        if (!mesh || entity.AsSprite()) return;
        for (const auto& surface : mesh->surf_list) surface->brush.blend = blend;
    });
}

void Entity::EntityFX(int fx, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.brush.fx = fx; });
}

void Entity::EntityTexture(Texture& texture, int frame, int index, int recursive) {
    ApplyTo(recursive, [&](Entity& entity) { entity.brush.BrushTexture(texture, frame, index); });
}

void Entity::EntityOrder(int new_order, int recursive) {
    ApplyTo(recursive, [=](Entity& entity) { entity.order = new_order; });
}

}  // namespace lumora::engine

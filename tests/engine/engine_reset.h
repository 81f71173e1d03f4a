#pragma once

// What a fixture calls so that the next test finds the engine as new.

#include <memory>

#include "engine/core/action/action.h"
#include "engine/core/animation/animation_keys.h"
#include "engine/core/collision/collision.h"
#include "engine/core/collision/pick.h"
#include "engine/core/render/anti_alias.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/quad.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/postfx/post_fx.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/stencil/stencil.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"

namespace lumora::test {

/// Every sprite shows one quad, which outlives them all: a test may have edited it.
inline void RestoreSpriteQuad() {
    using namespace engine;
    Sprite* const sprite = Sprite::CreateSprite();
    Surface& quad = *sprite->GetSurface(1);
    quad.ClearSurface();
    AddQuad(quad, {1, 0, 0}, {0, 1, 0}, /*normal=*/{});
    quad.PaintSurface(Brush());
    quad.ShaderMat = nullptr;
    sprite->FreeEntity();
}

inline void FreeEverything() {
    using namespace engine;
    ShadowObject::store.Clear();
    Stencil::store.Clear();
    Global3D::ClearWorld();
    Action::store.Clear();
    AnimationKeys::store.Clear();
    Entity::store.Clear();
    std::destroy_at(Global3D::root_ent);  // A test may have moved or hidden it.
    std::construct_at(Global3D::root_ent);
    RestoreSpriteQuad();
    PostFX::store.Clear();  // The world reset leaves post effects.
    ShaderObject::store.Clear();
    Texture::store.Clear();
}

inline void ResetSettings() {
    using namespace engine;
    Texture::ClearTextureFilters();
    Texture::AnIsoSupport = 0;
    Texture::global_aniso = 0;
    engine::AntiAlias(0);
    Light::max_lights = Light::kGlLights;
    Collision::collisions_done = 0;
    Global3D::anim_speed = 1;
    Terrain::Roam_Detail = Terrain::kDefaultDetail;
    Global3D::vbo_enabled = 1;
    Global3D::vbo_min_tris = 0;
    Global3D::ambient_red = Global3D::ambient_green = Global3D::ambient_blue =
        Global3D::kDefaultAmbient;
    Global3D::Shadows_enabled = 0;
    ShadowObject::VolumeLength = 1000;
    ShadowObject::top_caps = 1;
    ShadowObject::parallel = 0;
    ShadowObject::ShadowColor(0, 0, 0, 0);
    ShadowObject::ShadowAlpha = 0.5f;
    Pick::picked_x = Pick::picked_y = Pick::picked_z = 0;
    Pick::picked_nx = Pick::picked_ny = Pick::picked_nz = 0;
    Pick::picked_time = 0;
    Pick::picked_triangle = 0;
}

}  // namespace lumora::test

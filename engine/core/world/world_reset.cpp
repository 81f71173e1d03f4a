#include "engine/core/action/action.h"
#include "engine/core/collision/collision.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"

namespace lumora::engine {
namespace {

void ClearEntities() {
    Collision::FreeCollisionPivots();
    for (Entity* entity : Entity::entity_list) entity->FreeEntity();
    // Not every class of entity enters `entity_list`.
    for (Entity* entity : Global3D::root_ent->child_list) entity->FreeEntity();
    // Geospheres and octrees are only there, and may hang below an entity outside the scene.
    for (Terrain* terrain : Terrain::terrain_list) terrain->FreeEntity();

    // These may still name entities that were never put into the scene.
    Entity::animate_list.Clear();
    Entity::pick_list.Clear();
    Camera::cam_list.Clear();

    Global3D::ClearCollisions();
    Constraint::store.Clear();
    RigidBody::store.Clear();
    Action::FinishAll();
}

}  // namespace

void Global3D::ClearWorld(int entities, int brushes, int textures) {
    if (entities) ClearEntities();
    if (brushes) {
        for (Brush* brush : Brush::brush_list) brush->FreeBrush();
        for (Shader* shader : Shader::shader_list) shader->FreeShader();
    }
    if (textures) {
        for (Texture* texture : Texture::tex_list) texture->FreeTexture();
    }
}

}  // namespace lumora::engine

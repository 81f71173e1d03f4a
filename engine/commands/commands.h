#pragma once

// Every command of Lumora, by family.
//
//     OpenGraphics3D(640, 480);
//     auto camera = CreateCamera();
//     auto cube = CreateCube();
//     PositionEntity(cube, 0, 0, 5);
//     RenderWorld();
//     Flip();
//
// x points right, y up and z into the screen. Angles are in degrees; colours run from 0 to 255 and
// alpha from 0 to 1. `global` 1 means world space and 0 the parent's.
//
// Objects live until they are freed, however many pointers to them there are. Given a freed object,
// or a null that is not a parameter's default, a command does nothing and yields 0 or null.
// Call commands from the main thread only.

#include <memory>
#include <string>

#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"

#include "engine/commands/wrappers/math/mat_ptr.h"

#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/sprite.h"
#include "engine/commands/wrappers/mesh/surface.h"

#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/entity.h"
#include "engine/commands/wrappers/scene/light.h"
#include "engine/commands/wrappers/scene/pivot.h"

#include "engine/commands/wrappers/shader/shader.h"

#include "engine/commands/wrappers/world/global3d.h"

namespace lumora {

// ---- The display ----

// ---- The world ----

// ---- Loader settings ----

// ---- Entities: life and family ----

std::shared_ptr<TPivot> CreatePivot(Handle<TEntity> parent = nullptr);  ///< Draws nothing.
/// Copies the subtree too; meshes share their surfaces with their copies.
std::shared_ptr<TEntity> CopyEntity(Handle<TEntity> entity, Handle<TEntity> parent = nullptr);
/// The same, keeping the type of the argument.
template <class Kind>
auto CopyEntity(const std::shared_ptr<Kind>& entity, Handle<TEntity> parent = nullptr) {
    return Handle<Kind>(entity)->CopyEntity(parent);
}
void FreeEntity(Handle<TEntity> entity);  ///< With its subtree.
/// A null parent is the top level. With `global` the entity stays where it is in the world.
void EntityParent(Handle<TEntity> entity, Handle<TEntity> parent, int global = 1);
std::shared_ptr<TEntity> GetParent(Handle<TEntity> entity);  ///< Null at the top level.
int CountChildren(Handle<TEntity> entity);
std::shared_ptr<TEntity> GetChild(Handle<TEntity> entity, int index);  ///< From 1.
/// The first descendant of that name, depth first.
std::shared_ptr<TEntity> FindChild(Handle<TEntity> entity, const std::string& name);
void NameEntity(Handle<TEntity> entity, const std::string& name);
std::string EntityName(Handle<TEntity> entity);
std::string EntityClass(Handle<TEntity> entity);  ///< "Mesh", "Camera", "Pivot" ...

// ---- Entities: moving ----

void PositionEntity(Handle<TEntity> entity, float x, float y, float z, int global = 0);
void MoveEntity(Handle<TEntity> entity, float x, float y, float z);  ///< Along its own axes.
/// Along the parent's axes, whatever `global`.
void TranslateEntity(Handle<TEntity> entity, float x, float y, float z, int global = 0);
void ScaleEntity(Handle<TEntity> entity, float x, float y, float z, int global = 0);
void RotateEntity(Handle<TEntity> entity, float pitch, float yaw, float roll, int global = 0);
/// About its own axes, or with `global` about the parent's.
void TurnEntity(Handle<TEntity> entity, float pitch, float yaw, float roll, int global = 0);
void PointEntity(Handle<TEntity> entity, Handle<TEntity> target, float roll = 0);
/// Turns `axis` (1 is x, 2 is y, 3 is z) towards a direction, by the fraction `rate` of the way.
void AlignToVector(Handle<TEntity> entity, float x, float y, float z, int axis, float rate = 1);

// ---- Entities: where they are ----

float EntityX(Handle<TEntity> entity, int global = 0);
float EntityY(Handle<TEntity> entity, int global = 0);
float EntityZ(Handle<TEntity> entity, int global = 0);
float EntityPitch(Handle<TEntity> entity, int global = 0);
float EntityYaw(Handle<TEntity> entity, int global = 0);
float EntityRoll(Handle<TEntity> entity, int global = 0);
float EntityScaleX(Handle<TEntity> entity, int global = 0);
float EntityScaleY(Handle<TEntity> entity, int global = 0);
float EntityScaleZ(Handle<TEntity> entity, int global = 0);
float EntityDistance(Handle<TEntity> entity, Handle<TEntity> other);
float DeltaYaw(Handle<TEntity> entity, Handle<TEntity> target);  ///< The turn to face it.
float DeltaPitch(Handle<TEntity> entity, Handle<TEntity> target);
float* GetEntityMatrix(Handle<TEntity> entity);  ///< The world matrix, as GL takes it.
float GetMatElement(Handle<TEntity> entity, int row, int column);  ///< Row 3 is the position.

// From one entity's space to another's; null is the world. `TFormedX` ... give the result.
void TFormPoint(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination);
void TFormVector(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination);
void TFormNormal(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination);
float TFormedX();
float TFormedY();
float TFormedZ();

// ---- Entities: appearance ----

void EntityColor(Handle<TEntity> entity, float red, float green, float blue, int recursive = 0);
void EntityAlpha(Handle<TEntity> entity, float alpha);
void EntityShininess(Handle<TEntity> entity, float shininess);  ///< From 0 to 1.
void EntityTexture(Handle<TEntity> entity, Handle<TTexture> texture, int frame = 0, int index = 0);
void EntityBlend(Handle<TEntity> entity, int blend);  ///< 1 alpha, 2 multiply, 3 add.
/// Sum of 1 full-bright, 2 vertex colours, 4 flat, 8 no fog, 16 two-sided, 32 see-through.
void EntityFX(Handle<TEntity> entity, int fx);
void PaintEntity(Handle<TEntity> entity, Handle<TBrush> brush);
std::shared_ptr<TBrush> GetEntityBrush(Handle<TEntity> entity);  ///< A copy, to be freed.
/// Above 0: drawn before the rest of the scene. Below 0: after it.
void EntityOrder(Handle<TEntity> entity, int order);
void MeshCullRadius(Handle<TEntity> entity, float radius);  ///< In place of its bounds.
void ShowEntity(Handle<TEntity> entity);
void HideEntity(Handle<TEntity> entity);  ///< With its subtree.

// ---- Cameras ----

std::shared_ptr<TCamera> CreateCamera(Handle<TEntity> parent = nullptr);
void CameraViewport(Handle<TCamera> camera, int x, int y, int width, int height);
void CameraClsColor(Handle<TCamera> camera, float red, float green, float blue);
void CameraClsMode(Handle<TCamera> camera, int clear_color, int clear_depth);
void CameraRange(Handle<TCamera> camera, float near_distance, float far_distance);
void CameraZoom(Handle<TCamera> camera, float factor);  ///< At 1 it sees 90 degrees across.
void CameraProjMode(Handle<TCamera> camera, int mode);  ///< 1 perspective, 2 orthographic.
void CameraFogMode(Handle<TCamera> camera, int mode);   ///< 0 off, 1 linear.
void CameraFogColor(Handle<TCamera> camera, float red, float green, float blue);
void CameraFogRange(Handle<TCamera> camera, float near_distance, float far_distance);
/// Finds a world point in the viewport; `ProjectedX` ... give its pixel and its depth.
void CameraProject(Handle<TCamera> camera, float x, float y, float z);
float ProjectedX();
float ProjectedY();
float ProjectedZ();
int EntityInView(Handle<TEntity> entity, Handle<TCamera> camera);  ///< 0 when it is not.
float* GetCameraProjMatrix(Handle<TCamera> camera);                ///< 16 floats, as GL takes them.

// What the last camera drew.
int RenderedTriangles();
int RenderedVertices();
int RenderedSurfaces();

// ---- Lights ----

/// 1 directional, 2 point, 3 spot. There can be eight; a ninth is null.
std::shared_ptr<TLight> CreateLight(int type = 1, Handle<TEntity> parent = nullptr);
void LightRange(Handle<TLight> light, float range);
void LightColor(Handle<TLight> light, float red, float green, float blue);
void LightConeAngles(Handle<TLight> light, float inner, float outer);

// ---- Meshes: making ----

// ---- Meshes: editing ----

// ---- Model files ----

// ---- Surfaces ----

// ---- Sprites ----

// ---- Brushes ----

// ---- Textures: making ----

// ---- Textures: settings ----

// ---- Textures: transfers ----

// ---- Shaders ----

// ---- Animation and bones ----

// ---- Actions ----

// ---- Physics ----

// ---- Collisions ----

// ---- Picking ----

// ---- Shadows ----

// ---- Stencils ----

// ---- Post effects ----

// ---- Terrains, geospheres and octrees ----

// ---- Fluids and blobs ----

// ---- Voxel sprites ----

// ---- Particles ----

// ---- Vectors, matrices and quaternions ----

// ---- Boxes and spheres ----

// ---- Fields and lists of wrappers ----

}  // namespace lumora

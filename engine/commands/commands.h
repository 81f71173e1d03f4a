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

#include "engine/commands/display/hardware_info.h"
#include "engine/commands/display/modules.h"
#include "engine/commands/display/zorva2d.h"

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
#include "engine/commands/wrappers/world/texture_filter.h"
#include "engine/commands/wrappers/world/use.h"
#include "engine/commands/wrappers/world/utility.h"

#include "platform/display/graphics.h"
#include "platform/draw2d/draw2d.h"
#include "platform/draw2d/text.h"
#include "platform/input/events.h"
#include "platform/input/keyboard.h"

namespace lumora {

// ---- The display ----

/// Mode 2 opens a window; 0 and 1 the full screen. `flags` names the buffers: -1 all, -2 all but
/// the one that `AntiAlias` needs. With `on_canvas`, the graphics that are current are used
/// instead. Gives 1, or prints an error line and gives 0.
int OpenGraphics3D(int width, int height, int depth = 0, int mode = 2, int rate = 60,
                   int flags = -1, int on_canvas = 0);
std::string Graphics3DError();              ///< Why the last `OpenGraphics3D` gave 0; else empty.
void BeginMax2D(int version = 1);           ///< After `RenderWorld`, to draw in 2D.
void EndMax2D(int version = 1);             ///< Back to 3D. The two must alternate.
void SetRenderSize(int width, int height);  ///< After the graphics have changed their size.
int RenderWidth();
int RenderHeight();
void CheckFramebufferStatus(int target);  ///< Writes it to the debug log.

// What a frame loop needs of the platform.
using platform::AppTerminate, platform::CloseGraphics, platform::Flip;
using platform::BlendMode, platform::SetAlpha, platform::SetBlend, platform::SetColor,
    platform::SetScale;
using platform::DrawLine, platform::DrawOval, platform::DrawRect, platform::DrawText;
using platform::Key, platform::KeyDown, platform::KeyHit, platform::kKeyEscape;

// ---- The world ----

void RenderWorld();  ///< From every shown camera, into the back buffer.
/// Frees all entities, all free-standing brushes and all loaded textures. Shaders stay.
void ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
void AmbientLight(float red, float green, float blue);
void Wireframe(int flag);
void AntiAlias(int passes);  ///< Averages up to 16 renders; 0 is off.
void MSAntiAlias(int flag);  ///< GL's multisampling.

// ---- Loader settings ----

// A `flag` other than 0 and 1 is ignored.

void LibraryMeshes(int flag);  ///< 0 the wrapper-level model readers, 1 the engine's.
/// Asks for an outside importer. There is none, so no model loads afterwards.
void AssimpStreamMeshes(int flag, int flags = -1);
void MeshDebugLog(int flag);       ///< The model readers write details to the debug log.
void MeshTransform(int flag);      ///< 3DS meshes go through their own matrices.
void MeshTextureFlags(int flags);  ///< For the textures of 3DS and OBJ files.
/// The x, y and z axes of 3DS files.
void Matrix3DS(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
               float zz);
/// The x, y and z axes of MD2 files.
void MatrixMD2(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
               float zz);
void LibraryTextures(int flag);  ///< 0 the wrapper-level texture loader, 1 the engine's.
/// Which cell of a cube-map image each of the six uploads takes.
void TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth);
/// Which upload, from 0 to 5, fills each face of a cube map.
void TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z, int positive_y,
                  int negative_y);
void CubemapFlip(int flag);  ///< Cube faces are taken bottom row first.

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

void OrderBoxCorners(float x1, float y1, float z1, float x2, float y2, float z2, float& min_x,
                     float& min_y, float& min_z, float& max_x, float& max_y, float& max_z);
/// No minimum is above a million, and no maximum below minus a million.
void TriangleBounds(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                    float z3, float& min_x, float& min_y, float& min_z, float& max_x, float& max_y,
                    float& max_z);
/// Touching counts, here and for the sphere.
int BoxesOverlap(float a_min_x, float a_min_y, float a_min_z, float a_max_x, float a_max_y,
                 float a_max_z, float b_min_x, float b_min_y, float b_min_z, float b_max_x,
                 float b_max_y, float b_max_z);
int SphereBoxOverlap(float min_x, float min_y, float min_z, float max_x, float max_y, float max_z,
                     float x, float y, float z, float radius);

// ---- Fields and lists of wrappers ----

/// As in `GetString(cube, cube->name)`. The field of another wrapper gives the empty text.
template <class Kind, class Field>
std::string GetString(const std::shared_ptr<Kind>& wrapper, const Field& field) {
    return Handle<Kind>(wrapper)->GetString(field);
}
template <class Kind, class Field>
void SetString(const std::shared_ptr<Kind>& wrapper, Field& field, const std::string& text) {
    Handle<Kind>(wrapper)->SetString(field, text);
}
void CopyList(const WrapperList& list);  ///< Never needed: lists are always in step.
void EntityListRemove(Handle<TEntity> entity, const WrapperList& list,
                      Handle<TEntity> child = nullptr);
std::string PointerString(const void* address);  ///< In decimal.

}  // namespace lumora

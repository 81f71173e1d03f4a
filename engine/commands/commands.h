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
//
// A command gives a value only when it has something to report: the object it made or found, a
// number it reads or counts, or whether it succeeded where its comment says so. A command that
// only acts is `void`.

#include <functional>
#include <memory>
#include <string>

#include "engine/commands/debug/debug_overlay.h"
#include "engine/commands/debug/debug_text.h"
#include "engine/commands/display/hardware_info.h"
#include "engine/commands/display/modules.h"
#include "engine/commands/display/zorva2d.h"

#include "engine/commands/wrappers/animation/animation.h"
#include "engine/commands/wrappers/animation/animation_keys.h"
#include "engine/commands/wrappers/animation/bone.h"

#include "engine/commands/wrappers/collision/pick.h"

#include "engine/commands/wrappers/effects/post_fx.h"

#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"

#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/math/matrix.h"
#include "engine/commands/wrappers/math/quat_ptr.h"
#include "engine/commands/wrappers/math/quaternion.h"
#include "engine/commands/wrappers/math/vec_ptr.h"
#include "engine/commands/wrappers/math/vector.h"

#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/sprite.h"
#include "engine/commands/wrappers/mesh/surface.h"

#include "engine/commands/wrappers/motion/action.h"
#include "engine/commands/wrappers/motion/constraint.h"
#include "engine/commands/wrappers/motion/rigid_body.h"

#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/entity.h"
#include "engine/commands/wrappers/scene/light.h"
#include "engine/commands/wrappers/scene/pivot.h"

#include "engine/commands/wrappers/shader/shader.h"
#include "engine/commands/wrappers/shader/shader_object.h"

#include "engine/commands/wrappers/shadow/shadow_object.h"
#include "engine/commands/wrappers/shadow/stencil.h"
#include "engine/commands/wrappers/special/isosurface.h"
#include "engine/commands/wrappers/special/particles.h"
#include "engine/commands/wrappers/special/terrain.h"
#include "engine/commands/wrappers/special/voxel_sprite.h"

#include "engine/commands/wrappers/world/global3d.h"
#include "engine/commands/wrappers/world/texture_filter.h"
#include "engine/commands/wrappers/world/use.h"
#include "engine/commands/wrappers/world/utility.h"
#include "engine/loaders/wrapped/images/dds.h"
#include "engine/loaders/wrapped/images/dds_image.h"
#include "engine/loaders/wrapped/meshes/b3d.h"
#include "engine/loaders/wrapped/meshes/md2.h"
#include "engine/loaders/wrapped/meshes/mesh_loader.h"
#include "engine/loaders/wrapped/meshes/obj.h"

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
/// Writes it to the debug log. A target that is no framebuffer's is not asked: " FBO failed: 0".
void CheckFramebufferStatus(int target);

// What a frame loop needs of the platform.
using platform::AppTerminate, platform::CloseGraphics, platform::Flip;
using platform::BlendMode, platform::SetAlpha, platform::SetBlend, platform::SetColor,
    platform::SetScale;
using platform::DrawLine, platform::DrawOval, platform::DrawRect, platform::DrawText;
using platform::Key, platform::KeyDown, platform::KeyHit, platform::kKeyEscape;

// ---- The world ----

// A callback that the engine runs during `UpdateWorld`, `RenderWorld` or any other drawing
// (`CameraToTex`, `TMesh::Render` ...: particle, shader, post effect and fluid functions) may call
// any command. What it frees leaves every list at once and dies when the update or drawing
// returns, so commands on it within the callback still find it; cameras, entities and effects
// that it makes take part from the next update or render. `UpdateWorld`, `RenderWorld`,
// `CameraToTex`, `DepthBufferToTex` and the `Render` of a camera or a mesh do nothing when a
// callback calls them.

/// One step of time: actions, animation at that relative speed, physics, then collisions.
void UpdateWorld(float anim_speed = 1);
void RenderWorld();  ///< From every shown camera, into the back buffer.
/// Frees all entities, all free-standing brushes and all loaded textures. Shaders stay.
void ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
void AmbientLight(float red, float green, float blue);
void Wireframe(int flag);
/// Averages 2, 3, 4, 5, 6, 8, 9, 12 or 16 renders (1 means 2). 0 switches it off and keeps the
/// count as it was; any other count switches it off.
void AntiAlias(int passes);
void MSAntiAlias(int flag);  ///< GL's multisampling.

// ---- Loader settings ----

// A `flag` other than 0 and 1 is ignored.

void LibraryMeshes(int flag);  ///< 0 the wrapper-level model readers, 1 the engine's.
/// Asks for an outside importer. There is none, so no model loads afterwards.
void AssimpStreamMeshes(int flag, int flags = -1);
void MeshDebugLog(int flag);       ///< The model readers write details to the debug log.
void MeshTransform(int flag);      ///< 3DS meshes go through their own matrices.
void MeshTextureFlags(int flags);  ///< For the textures of 3DS and OBJ files.
/// Kept with the settings for 3DS files; no reader applies it.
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
/// `y` counts from the top. A width or height below 1 changes nothing.
void CameraViewport(Handle<TCamera> camera, int x, int y, int width, int height);
void CameraClsColor(Handle<TCamera> camera, float red, float green, float blue);
void CameraClsMode(Handle<TCamera> camera, int clear_color, int clear_depth);
/// Changes nothing unless 0 < near < far and far is finite.
void CameraRange(Handle<TCamera> camera, float near_distance, float far_distance);
/// At 1 it sees 90 degrees across. A zoom that is not finite changes nothing.
void CameraZoom(Handle<TCamera> camera, float factor);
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
/// A negative range gives a light without fall-off, which reaches every distance.
void LightRange(Handle<TLight> light, float range);
void LightColor(Handle<TLight> light, float red, float green, float blue);
/// Full angles of a spot light's cone; one wider than 180 degrees lights every direction.
void LightConeAngles(Handle<TLight> light, float inner, float outer);

// ---- Meshes: making ----

/// Empty; see `CreateSurface`.
std::shared_ptr<TMesh> CreateMesh(Handle<TEntity> parent = nullptr);
std::shared_ptr<TMesh> NewMesh();  ///< Outside the scene, so not drawn.

// Shapes from -1 to 1. The round ones take 3 to 100 segments; `solid` closes their ends.
std::shared_ptr<TMesh> CreateQuad(Handle<TEntity> parent = nullptr);
std::shared_ptr<TMesh> CreateCube(Handle<TEntity> parent = nullptr);
std::shared_ptr<TMesh> CreateSphere(int segments = 8, Handle<TEntity> parent = nullptr);
std::shared_ptr<TMesh> CreateCylinder(int segments = 8, int solid = 1,
                                      Handle<TEntity> parent = nullptr);
std::shared_ptr<TMesh> CreateCone(int segments = 8, int solid = 1,
                                  Handle<TEntity> parent = nullptr);

/// Endless ground that follows the camera, from the second frame on. Even `divisions` centre it.
std::shared_ptr<TMesh> CreatePlane(int divisions = 2, Handle<TEntity> parent = nullptr);
/// A copy with surfaces of its own.
std::shared_ptr<TMesh> CopyMesh(Handle<TMesh> mesh, Handle<TEntity> parent = nullptr);
/// The lightest instance: it shares all geometry and has no children.
std::shared_ptr<TMesh> RepeatMesh(Handle<TMesh> mesh, Handle<TEntity> parent = nullptr);

// ---- Meshes: editing ----

float MeshWidth(Handle<TMesh> mesh);  ///< Of the vertices, whatever the entity's scale.
float MeshHeight(Handle<TMesh> mesh);
float MeshDepth(Handle<TMesh> mesh);

// These move the vertices and leave the entity as it is.
void PositionMesh(Handle<TMesh> mesh, float x, float y, float z);
void ScaleMesh(Handle<TMesh> mesh, float x, float y, float z);
void RotateMesh(Handle<TMesh> mesh, float pitch, float yaw, float roll);
/// Fills the box that starts at (x, y, z); with `uniform` it keeps its proportions.
void FitMesh(Handle<TMesh> mesh, float x, float y, float z, float width, float height, float depth,
             int uniform = 0);
void FlipMesh(Handle<TMesh> mesh);       ///< Turns it inside out.
void UpdateNormals(Handle<TMesh> mesh);  ///< Smooth: vertices at one place share a normal.
/// Appends a copy of its geometry to `destination`.
void AddMesh(Handle<TMesh> mesh, Handle<TMesh> destination);

// The same for every mesh of the subtree.
void PositionAnimMesh(Handle<TMesh> mesh, float x, float y, float z);
void ScaleAnimMesh(Handle<TMesh> mesh, float x, float y, float z);
void RotateAnimMesh(Handle<TMesh> mesh, float pitch, float yaw, float roll);

void PaintMesh(Handle<TMesh> mesh, Handle<TBrush> brush);  ///< Every surface.
/// Adds a point light to the vertex colours, or with a `range` of 0 an ambient one.
void LightMesh(Handle<TMesh> mesh, float red, float green, float blue, float range = 0, float x = 0,
               float y = 0, float z = 0);

// ---- Solids ----

/// A new mesh at the origin, its vertices where the parts kept lie in the world: `method` 0 keeps
/// `mesh` minus `other`, 1 the two united, 2 what they have in common. Both must be closed, their
/// normals pointing out. Only slivers without area to speak of are left out. Null for any other
/// method.
std::shared_ptr<TMesh> MeshCSG(Handle<TMesh> mesh, Handle<TMesh> other, int method);
/// 1 when a triangle of one touches or crosses a triangle of the other. One inside the other
/// does not count.
int MeshesIntersect(Handle<TMesh> mesh, Handle<TMesh> other);

// ---- Model files ----

// B3D, MD2 and 3DS files, by their extension in any case; the URL may be a "zip::" one. What reads
// them is up to `LibraryMeshes`: OBJ files only the wrapper-level readers (the default) read, and
// DirectX text files (".x") only the engine's. A failed load gives null and leaves the world as it
// was.

/// The whole model as one mesh under `parent`, its vertices in the model's own space. `flags`
/// are those of OBJ and 3DS textures; -1 takes `MeshTextureFlags`.
std::shared_ptr<TMesh> LoadMesh(const std::string& url, Handle<TEntity> parent = nullptr,
                                int flags = -1);
/// The model's hierarchy of meshes and bones under `parent`; gives its root.
std::shared_ptr<TMesh> LoadAnimMesh(const std::string& url, Handle<TEntity> parent = nullptr,
                                    int flags = -1);
/// The first reader of the chain that reads files with this extension; null when none does.
TMeshLoader* FindMeshLoader(const std::string& extension);
/// An MD2 model, whatever its name and the setting of `LibraryMeshes`.
std::shared_ptr<TMesh> LoadMD2(const std::string& url, Handle<TEntity> parent = nullptr);
/// Appends the animation of a B3D file to the bones of the same names; gives the new sequence.
int LoadAnimSeq(Handle<TEntity> entity, const std::string& file);

// ---- Surfaces ----

std::shared_ptr<TSurface> CreateSurface(Handle<TMesh> mesh, Handle<TBrush> brush = nullptr);
int CountSurfaces(Handle<TMesh> mesh);
std::shared_ptr<TSurface> GetSurface(Handle<TMesh> mesh, int index);  ///< From 1.
/// The first that is painted alike.
std::shared_ptr<TSurface> FindSurface(Handle<TMesh> mesh, Handle<TBrush> brush);
/// Lists a free-standing surface, or with `animated` an animation surface. Leaves `no_surfs` alone.
void MeshListAdd(Handle<TMesh> mesh, Handle<TSurface> surface, int animated = 0);
std::shared_ptr<TSurface> NewSurface();                           ///< Free-standing: in no mesh.
std::shared_ptr<TSurface> CopySurface(Handle<TSurface> surface);  ///< Free-standing too.
void FreeSurface(Handle<TSurface> surface);                       ///< Only a free-standing one.
void PaintSurface(Handle<TSurface> surface, Handle<TBrush> brush);
std::shared_ptr<TBrush> GetSurfaceBrush(Handle<TSurface> surface);  ///< A copy, to be freed.

// Vertices and triangles are numbered from 0. A triangle is seen from where it runs clockwise.
//
// A mesh keeps the collision tree that its first pick or collision built. After `AddVertex`,
// `AddTriangle` or `VertexCoords` on a surface of such a mesh, picks and collisions still meet the
// old shape until `*mesh->reset_col_tree = 1` marks the mesh changed. `PositionMesh`, `ScaleMesh`,
// `RotateMesh`, `FitMesh` and `FlipMesh` mark it themselves.
/// Gives the number of the new vertex.
int AddVertex(Handle<TSurface> surface, float x, float y, float z, float u = 0, float v = 0,
              float w = 0);
/// Gives the new count of triangles, or 0 for a corner outside 0 to 65535.
int AddTriangle(Handle<TSurface> surface, int first, int second, int third);
void ClearSurface(Handle<TSurface> surface, int clear_vertices = 1, int clear_triangles = 1);
int CountVertices(Handle<TSurface> surface);
int CountTriangles(Handle<TSurface> surface);
int TriangleVertex(Handle<TSurface> surface, int triangle, int corner);  ///< Corner 0, 1 or 2.

void VertexCoords(Handle<TSurface> surface, int vertex, float x, float y, float z);
void VertexNormal(Handle<TSurface> surface, int vertex, float x, float y, float z);
void VertexColor(Handle<TSurface> surface, int vertex, float red, float green, float blue,
                 float alpha = 1);
void VertexTexCoords(Handle<TSurface> surface, int vertex, float u, float v, float w = 0,
                     int set = 0);
float VertexX(Handle<TSurface> surface, int vertex);
float VertexY(Handle<TSurface> surface, int vertex);
float VertexZ(Handle<TSurface> surface, int vertex);
float VertexNX(Handle<TSurface> surface, int vertex);
float VertexNY(Handle<TSurface> surface, int vertex);
float VertexNZ(Handle<TSurface> surface, int vertex);
float VertexRed(Handle<TSurface> surface, int vertex);
float VertexGreen(Handle<TSurface> surface, int vertex);
float VertexBlue(Handle<TSurface> surface, int vertex);
float VertexAlpha(Handle<TSurface> surface, int vertex);
float VertexU(Handle<TSurface> surface, int vertex, int set = 0);
float VertexV(Handle<TSurface> surface, int vertex, int set = 0);
float VertexW(Handle<TSurface> surface, int vertex, int set = 0);

// ---- Sprites ----

// A square from -1 to 1 that faces the camera. All sprites share one surface, and so its shader.
std::shared_ptr<TSprite> CreateSprite(Handle<TEntity> parent = nullptr);
/// Additive, unless the texture flags ask for alpha or a mask.
std::shared_ptr<TSprite> LoadSprite(const std::string& file, int flags = 1,
                                    Handle<TEntity> parent = nullptr);
std::shared_ptr<TSprite> NewSprite();  ///< Outside the scene, so not drawn.
void RotateSprite(Handle<TSprite> sprite, float degrees);
void ScaleSprite(Handle<TSprite> sprite, float x, float y);
/// The point that lies at its position.
void HandleSprite(Handle<TSprite> sprite, float x, float y);
/// 1 faces the camera, 2 keeps its own rotation, 3 faces it without roll, 4 stays upright.
void SpriteViewMode(Handle<TSprite> sprite, int mode);
/// 1 and 2 as a mesh, 3 as a particle.
void SpriteRenderMode(Handle<TSprite> sprite, int mode);

// ---- Particles ----

// An emitter copies its template (normally a sprite) under the scene root at each emission, and
// ages, colours, scales, turns and moves the copies at each `UpdateWorld` until their life runs
// out. Lives count world updates; turns are degrees per update.
std::shared_ptr<TParticleEmitter> CreateParticleEmitter(Handle<TEntity> particle,
                                                        Handle<TEntity> parent = nullptr);
/// Accelerations at birth and at death, multiplied by the speeds set before this call.
void EmitterVector(Handle<TParticleEmitter> emitter, float start_x, float start_y, float start_z,
                   float end_x, float end_y, float end_z);
/// Particles per update; one every 1 / `rate` updates, rounded down, plus one. 0 emits none.
void EmitterRate(Handle<TParticleEmitter> emitter, float rate);
/// A particle lives `life` updates plus up to `life_range` more, and shows after `delay`.
void EmitterParticleLife(Handle<TParticleEmitter> emitter, int delay, int life, int life_range = 0);
/// Called at every update for every particle, with its engine address and remaining life. It
/// may free the particle, the emitter or anything else, as callbacks may (see `UpdateWorld`).
void EmitterParticleFunction(Handle<TParticleEmitter> emitter,
                             TParticleEmitter::ParticleFunction function);
/// Forward speed at emission along the emitter's z axis, and the multiplier of the end vector.
void EmitterParticleSpeed(Handle<TParticleEmitter> emitter, float start, float end = 0);
void EmitterVariance(Handle<TParticleEmitter> emitter, float variance);  ///< Spread at emission.
// From birth to death, straight or, with a `curve` above 0, through the middle value. An alpha at
// or below 0 leaves the particle's own.
void EmitterParticleAlpha(Handle<TParticleEmitter> emitter, float start, float end,
                          float middle = 0, int curve = 0);
void EmitterParticleScale(Handle<TParticleEmitter> emitter, float start_x, float start_y,
                          float end_x, float end_y, float middle_x = 0, float middle_y = 0,
                          int curve = 0);
void EmitterParticleColor(Handle<TParticleEmitter> emitter, float start_red, float start_green,
                          float start_blue, float end_red, float end_green, float end_blue,
                          float middle_red = 0, float middle_green = 0, float middle_blue = 0,
                          int curve = 0);
void EmitterParticleRotate(Handle<TParticleEmitter> emitter, float start, float end,
                           float middle = 0, int curve = 0);
// Sprites of render mode 3 are drawn as points, one batch for each texture, blend and order.
// These set the batch of the particle's present texture, blend and order. Colour and drift act
// only on a trail longer than 1.
/// What each point's colour changes by over its trail: 0, 0, 0, 0 keeps it.
void ParticleColor(Handle<TEntity> particle, float red, float green, float blue, float alpha);
/// Added to every point of a trail at every render, with z out of the screen.
void ParticleVector(Handle<TEntity> particle, float x, float y, float z);
/// Renders for which each point stays; 1 draws every point once.
void ParticleTrail(Handle<TEntity> particle, int length);

// ---- Voxel sprites ----

// 3D textures shown as slices through the cube from -1 to 1: `slices` on each side of the centre
// in each of three stacks, of which each draw takes the one that best faces the camera, and from
// afar only every second, fourth ... slice. Copies are plain meshes.
std::shared_ptr<TVoxelSprite> CreateVoxelSprite(int slices, Handle<TEntity> parent = nullptr);
/// Adds a material on the next texture unit, up to eight.
void VoxelSpriteMaterial(Handle<TVoxelSprite> sprite, Handle<TMaterial> material);

// ---- Brushes ----

std::shared_ptr<TBrush> CreateBrush(float red = 255, float green = 255, float blue = 255);
/// A white brush with one texture; null when that cannot be loaded.
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags = TTexture::kDefaultFlags,
                                  float u_scale = 1, float v_scale = 1);
std::shared_ptr<TBrush> CopyBrush(Handle<TBrush> brush);
void FreeBrush(Handle<TBrush> brush);  ///< What it has painted stays as it is.
void BrushColor(Handle<TBrush> brush, float red, float green, float blue);
/// All four run from 0 to 1.
void BrushGLColor(Handle<TBrush> brush, float red, float green, float blue, float alpha);
void BrushAlpha(Handle<TBrush> brush, float alpha);
void BrushShininess(Handle<TBrush> brush, float shininess);  ///< From 0 to 1.
void BrushBlend(Handle<TBrush> brush, int blend);            ///< As `EntityBlend`.
/// GL's blend factors. A pair that GL does not know leaves the brush as it is.
void BrushGLBlendFunc(Handle<TBrush> brush, int source, int destination);
void BrushFX(Handle<TBrush> brush, int fx);  ///< As `EntityFX`.
/// `index` is the layer, from 0 to 7.
void BrushTexture(Handle<TBrush> brush, Handle<TTexture> texture, int frame = 0, int index = 0);
std::shared_ptr<TTexture> GetBrushTexture(Handle<TBrush> brush, int index = 0);

// ---- Textures: making ----

// `flags` is a sum of 1 colour, 2 alpha from brightness, 4 black is not drawn, 8 mipmapped,
// 16 clamp u, 32 clamp v, 64 sphere map, 128 cube map, 1024 anisotropic. A failed load gives null.
// Loading the same file in the same way again gives the same texture, even in place of `into`.

std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = TTexture::kDefaultFlags,
                                      Handle<TTexture> into = nullptr);
/// Cuts frames, or the six faces of a cube map, from a grid whose cells count from 0.
std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                          int frame_height, int first_frame, int frame_count,
                                          Handle<TTexture> into = nullptr);
/// Stacks the cells of a grid into a 3D texture for `ShaderMaterial`. `first` has no effect.
std::shared_ptr<TMaterial> LoadMaterial(const std::string& file, int flags, int slice_width,
                                        int slice_height, int first, int slice_count);
/// For a transfer to fill. It has one frame, whatever `frames`.
std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = TTexture::kDefaultFlags,
                                        int frames = 1);
std::shared_ptr<TTexture> NewTexture();  ///< Empty, to be loaded into.
/// Loads the file once more. `flags` other than 0 replace those of both textures.
std::shared_ptr<TTexture> CopyTexture(Handle<TTexture> texture, int flags = 0);
void FreeTexture(Handle<TTexture> texture);  ///< For all its users.
/// Adds `flags` to every later texture whose file name holds `text`.
void TextureFilter(const std::string& text, int flags);
void ClearTextureFilters();  ///< Also the first, which gives every texture flags 1 and 8.

// ---- Textures: settings ----

void TextureFlags(Handle<TTexture> texture, int flags);
/// 0 replace, 1 decal, 2 multiply, 3 add, 4 dot3, 5 multiply and double, 6 blend, 7 subtract,
/// 8 interpolate, 9 custom.
void TextureBlend(Handle<TTexture> texture, int blend);
void TextureMultitex(Handle<TTexture> texture, float factor);  ///< Its share in blend 8.
/// Adds one of up to 12 settings to blend 9 and selects that. A `target` of 0 drops them all.
void TextureGLTexEnvi(Handle<TTexture> texture, int target, int name, int value);
void TextureGLTexEnvf(Handle<TTexture> texture, int target, int name, float value);
void TextureCoords(Handle<TTexture> texture, int set);  ///< 0 or 1.
void ScaleTexture(Handle<TTexture> texture, float u, float v);
void PositionTexture(Handle<TTexture> texture, float u, float v);
void RotateTexture(Handle<TTexture> texture, float angle);
void SetCubeMode(Handle<TTexture> texture, int mode);  ///< 1 reflection map, 2 normal map.
void TextureAnIsotropic(Handle<TTexture> texture, float level);  ///< An upper bound; 0 is none.
void GlobalAnIsotropic(float level);                             ///< The same for all textures.
int TextureWidth(Handle<TTexture> texture);                      ///< Of one frame.
int TextureHeight(Handle<TTexture> texture);
int CountMipmaps(Handle<TTexture> texture);  ///< The levels of its size, the largest included.
std::string TextureName(Handle<TTexture> texture);  ///< Its file.

// ---- Textures: transfers ----

// `pixels` are width x height x 4 bytes of red, green, blue and alpha, the row at v = 0 first. The
// window is read from its top left corner. `frame` has no effect.

void BufferToTex(Handle<TTexture> texture, const void* pixels, int frame = 0);
void TexToBuffer(Handle<TTexture> texture, void* pixels, int frame = 0);
/// `fast` keeps the pixels on the graphics card, and overwrites the texture's scale.
void BackBufferToTex(Handle<TTexture> texture, int frame = 0, int unused = 0, int fast = 0);
/// Fit the camera's viewport to the texture first, `CameraViewport(camera, 0, 0, width, height)`:
/// a viewport lies in the texture as it would in the window, from the top left corner.
void CameraToTex(Handle<TTexture> texture, Handle<TCamera> camera, int frame = 0);
/// The depth of what the camera sees, its viewport placed as by `CameraToTex`, or without a
/// camera the window's depth buffer.
void DepthBufferToTex(Handle<TTexture> texture, Handle<TCamera> camera = nullptr);
/// The face of a cube map that transfers concern, from 0 to 5: -X, +Z, +X, -Z, -Y, +Y.
void SetCubeFace(Handle<TTexture> texture, int face);
/// Cuts a rectangle out of an image in memory; nothing unless it lies wholly inside.
void CopyImageRect(int x, int y, int source_width, int source_height, int width, int height,
                   const void* source, void* destination, int bytes_per_pixel, int flip = 0);

// ---- Shaders ----

// These give a shader even when a stage or the link fails; `shader->FailureLog()` tells why.
std::shared_ptr<TShader> LoadShader(const std::string& name, const std::string& vertex_file,
                                    const std::string& fragment_file);
std::shared_ptr<TShader> CreateShader(const std::string& name, const std::string& vertex_source,
                                      const std::string& fragment_source);
std::shared_ptr<TShader> LoadShaderVGF(const std::string& name, const std::string& vertex_file,
                                       const std::string& geometry_file,
                                       const std::string& fragment_file);
std::shared_ptr<TShader> CreateShaderVGF(const std::string& name, const std::string& vertex_source,
                                         const std::string& geometry_source,
                                         const std::string& fragment_source);
void FreeShader(Handle<TShader> shader);       ///< With its stages.
int GetShaderProgram(Handle<TShader> shader);  ///< The GL name.

// Stage by stage: create the stages (null on failure), attach them, and link.
std::shared_ptr<TShader> CreateShaderMaterial(const std::string& name);  ///< Without stages.
std::shared_ptr<TShaderObject> CreateVertShader(Handle<TShader> shader, const std::string& file);
std::shared_ptr<TShaderObject> CreateFragShader(Handle<TShader> shader, const std::string& file);
std::shared_ptr<TShaderObject> CreateVertShaderString(Handle<TShader> shader,
                                                      const std::string& source);
std::shared_ptr<TShaderObject> CreateFragShaderString(Handle<TShader> shader,
                                                      const std::string& source);
void AttachVertShader(Handle<TShader> shader, Handle<TShaderObject> stage);
void AttachFragShader(Handle<TShader> shader, Handle<TShaderObject> stage);
int LinkShader(Handle<TShader> shader);  ///< 1 when it has linked.
void DeleteVertShader(Handle<TShaderObject> stage);
void DeleteFragShader(Handle<TShaderObject> stage);

// A null shader takes the present one away.
void ShadeSurface(Handle<TSurface> surface, Handle<TShader> shader);
void ShadeMesh(Handle<TMesh> mesh, Handle<TShader> shader);
void ShadeEntity(Handle<TEntity> entity, Handle<TShader> shader);

void AmbientShader(Handle<TShader> shader);  ///< For every surface that is made from now on.
/// Points a sampler at a texture. Fill the slots from 0, without gaps.
std::shared_ptr<TTexture> ShaderTexture(Handle<TShader> shader, Handle<TTexture> texture,
                                        const std::string& input, int slot = 0);
/// The same for a 3D texture.
void ShaderMaterial(Handle<TShader> shader, Handle<TMaterial> material, const std::string& input,
                    int slot = 0);

// Set an input once. A name that the program does not use is ignored.
void SetFloat(Handle<TShader> shader, const std::string& input, float x);
void SetFloat2(Handle<TShader> shader, const std::string& input, float x, float y);
void SetFloat3(Handle<TShader> shader, const std::string& input, float x, float y, float z);
void SetFloat4(Handle<TShader> shader, const std::string& input, float x, float y, float z,
               float w);
void SetInteger(Handle<TShader> shader, const std::string& input, int x);
void SetInteger2(Handle<TShader> shader, const std::string& input, int x, int y);
void SetInteger3(Handle<TShader> shader, const std::string& input, int x, int y, int z);
void SetInteger4(Handle<TShader> shader, const std::string& input, int x, int y, int z, int w);

// Bind an input to variables, which are read at every draw and must outlive the shader's use.
void UseFloat(Handle<TShader> shader, const std::string& input, float& x);
void UseFloat2(Handle<TShader> shader, const std::string& input, float& x, float& y);
void UseFloat3(Handle<TShader> shader, const std::string& input, float& x, float& y, float& z);
void UseFloat4(Handle<TShader> shader, const std::string& input, float& x, float& y, float& z,
               float& w);
void UseInteger(Handle<TShader> shader, const std::string& input, int& x);
void UseInteger2(Handle<TShader> shader, const std::string& input, int& x, int& y);
void UseInteger3(Handle<TShader> shader, const std::string& input, int& x, int& y, int& z);
void UseInteger4(Handle<TShader> shader, const std::string& input, int& x, int& y, int& z, int& w);

/// 0 the model matrix, 1 the view, 2 the projection, 3 model and view together.
void UseMatrix(Handle<TShader> shader, const std::string& input, int mode);
/// 0 the entity's world matrix, 1 its inverse.
void UseEntity(Handle<TShader> shader, const std::string& input, Handle<TEntity> entity,
               int mode = 0);
/// Feeds an attribute from a surface, or with null from whichever is drawn: 1 positions, 2 and 3
/// texture coordinates, 4 normals, 5 colours, 6 colours with alpha. A terrain or a geosphere
/// feeds the coordinates of set 0 to both 2 and 3, and no colours.
void UseSurface(Handle<TShader> shader, const std::string& input, Handle<TSurface> surface,
                int selector);
/// Calls these around every draw with the shader; either may be null. They may free the shader,
/// what is drawn or anything else, as callbacks may (see `UpdateWorld`), and add functions.
void ShaderFunction(Handle<TShader> shader, const std::function<void()>& before,
                    const std::function<void()>& after);

// ---- Animation and bones ----

/// Mode 0 stops, 1 loops, 2 plays to and fro, 3 plays once, 4 lets the skin follow bones that are
/// moved by hand. `speed` is in frames per update; `transition` updates blend into the sequence.
void Animate(Handle<TEntity> entity, int mode = 1, float speed = 1, int sequence = 0,
             int transition = 0);
void SetAnimTime(Handle<TEntity> entity, float time, int sequence = 0);  ///< Holds that pose.
int Animating(Handle<TEntity> entity);  ///< Also 1 while a pose is held.
int AnimSeq(Handle<TEntity> entity);
int AnimLength(Handle<TEntity> entity);  ///< Of the present sequence, in frames.
float AnimTime(Handle<TEntity> entity);  ///< Within it; 0 while stopped or blending.

// Sequence 0 is the whole timeline. These give the number of the new sequence, or 0.
/// Names the frames `first` to `last` of a sequence.
int ExtractAnimSeq(Handle<TEntity> entity, int first, int last, int sequence = 0);
/// Lengthens the timeline. A still mesh instead becomes vertex-animated, with only sequence 0.
/// 0, and no change, for a length that would take the timeline past frame 1,000,000.
int AddAnimSeq(Handle<TEntity> entity, int length);

/// Records the bones as they stand; without bones, the vertices as the entity's transform has them.
void SetAnimKey(Handle<TEntity> entity, float frame, int pos_key = 1, int rot_key = 1,
                int scale_key = 1);
/// Finish the surfaces first. The parent is the mesh or another of its bones.
std::shared_ptr<TBone> CreateBone(Handle<TMesh> mesh, Handle<TEntity> parent = nullptr);
/// Ties a vertex to up to four bones. Surfaces and bones count from 1, in the order of their
/// making.
void SkinMesh(Handle<TMesh> mesh, int surface, int vertex, int bone1, float weight1 = 1,
              int bone2 = 0, float weight2 = 0, int bone3 = 0, float weight3 = 0, int bone4 = 0,
              float weight4 = 0);
std::shared_ptr<TBone> NewBone();  ///< Outside the scene, and of no mesh.
/// Empty; it replaces the bone's keys.
std::shared_ptr<TAnimationKeys> NewAnimationKeys(Handle<TBone> bone = nullptr);

// ---- Actions ----

// `UpdateWorld` changes the entity by `rate` until less than that is left to do; the rest is not
// applied. An action also finishes when its entity or its target is freed.

/// Along its own axes.
std::shared_ptr<TAction> CreateMoveByAction(Handle<TEntity> entity, float x, float y, float z,
                                            float rate);
/// A point in the world.
std::shared_ptr<TAction> CreateMoveToAction(Handle<TEntity> entity, float x, float y, float z,
                                            float rate);
/// Here the pitch runs the other way than for `TurnEntity` and `EntityPitch`.
std::shared_ptr<TAction> CreateTurnByAction(Handle<TEntity> entity, float pitch, float yaw,
                                            float roll, float rate);
/// World angles, pitch as above. Never ends for angles that the queries do not give.
std::shared_ptr<TAction> CreateTurnToAction(Handle<TEntity> entity, float pitch, float yaw,
                                            float roll, float rate);
std::shared_ptr<TAction> CreateScaleToAction(Handle<TEntity> entity, float x, float y, float z,
                                             float rate);
std::shared_ptr<TAction> CreateFadeToAction(Handle<TEntity> entity, float alpha, float rate);
std::shared_ptr<TAction> CreateColorToAction(Handle<TEntity> entity, float red, float green,
                                             float blue, float rate);

// These four run until they are ended.

/// By a world vector at every update.
std::shared_ptr<TAction> CreateDriftAction(Handle<TEntity> entity, float x, float y, float z);
/// Goes to a point in the target's space and turns as the target does.
std::shared_ptr<TAction> CreateFollowPointAction(Handle<TEntity> entity, Handle<TEntity> target,
                                                 float x, float y, float z, float rate);
/// Faces the target.
std::shared_ptr<TAction> CreateFollowDistanceAction(Handle<TEntity> entity, Handle<TEntity> target,
                                                    float distance, float rate);
/// Repeats the share `rate` of its last displacement.
std::shared_ptr<TAction> CreateInertiaAction(Handle<TEntity> entity, float rate);

void AppendAction(Handle<TAction> action, Handle<TAction> next);  ///< `next` waits for it.
void EndAction(Handle<TAction> action);                           ///< After one more step.
void FreeAction(Handle<TAction> action);  ///< Only once it has finished: `*action->act` is 0.

// ---- Physics ----

// `UpdateWorld` moves only the world matrices for these, so the next transform command undoes it.

/// Pulls or pushes both entities towards a distance of `length`.
std::shared_ptr<TConstraint> CreateConstraint(Handle<TEntity> first, Handle<TEntity> second,
                                              float length);
/// Places, turns and stretches `body` by four entities: its origin and the ends of its axes.
std::shared_ptr<TRigidBody> CreateRigidBody(Handle<TEntity> body, Handle<TEntity> origin,
                                            Handle<TEntity> x_end, Handle<TEntity> y_end,
                                            Handle<TEntity> z_end);

// ---- Collisions ----

/// From now on `UpdateWorld` keeps the entities of one type out of those of another, on their way
/// from where they were last drawn. `method`, for the targets: 1 sphere, 2 polygons, 3 box.
/// `response`: 1 stop, 2 slide, 3 slide but not down slopes.
void Collisions(int source_type, int target_type, int method, int response);
void ClearCollisions();  ///< Undoes every `Collisions`.
/// One such test, at once. The next `UpdateWorld` then leaves all collisions out.
void CollideEntity(Handle<TEntity> entity, Handle<TEntity> other, int method, int response);
/// From 1 to 99; 0 is none. Negate it for a mesh that moves and shall push others.
void EntityType(Handle<TEntity> entity, int type, int recursive = 0);
int GetEntityType(Handle<TEntity> entity);
/// The ellipsoid as which it moves; 0 for `vertical` makes a sphere.
void EntityRadius(Handle<TEntity> entity, float horizontal, float vertical = 0);
/// The box as which it is hit or picked. It turns with the entity but does not scale.
void EntityBox(Handle<TEntity> entity, float x, float y, float z, float width, float height,
               float depth);
void ResetEntity(Handle<TEntity> entity);  ///< After a jump: forgets the way here.
/// An entity of that type that it has hit or been hit by.
std::shared_ptr<TEntity> EntityCollided(Handle<TEntity> entity, int type);

// What it hit in the last update. `index` counts from 1, the latest hit first.
int CountCollisions(Handle<TEntity> entity);
float CollisionX(Handle<TEntity> entity, int index);
float CollisionY(Handle<TEntity> entity, int index);
float CollisionZ(Handle<TEntity> entity, int index);
float CollisionNX(Handle<TEntity> entity, int index);  ///< The normal.
float CollisionNY(Handle<TEntity> entity, int index);
float CollisionNZ(Handle<TEntity> entity, int index);
float CollisionTime(Handle<TEntity> entity, int index);  ///< From 0 to 1 along the move.
std::shared_ptr<TEntity> CollisionEntity(Handle<TEntity> entity, int index);
std::shared_ptr<TSurface> CollisionSurface(Handle<TEntity> entity, int index);
int CollisionTriangle(Handle<TEntity> entity, int index);

// ---- Picking ----

/// 0 not pickable, 1 as a sphere, 2 by its polygons, 3 as a box. `obscurer` is only stored.
void EntityPickMode(Handle<TEntity> entity, int mode, int obscurer = 1);
/// The nearest pickable entity at that pixel of the camera's last picture.
std::shared_ptr<TEntity> CameraPick(Handle<TCamera> camera, float x, float y);
std::shared_ptr<TEntity> EntityPick(Handle<TEntity> entity, float range);  ///< Along its z axis.
std::shared_ptr<TEntity> LinePick(float x, float y, float z, float dx, float dy, float dz,
                                  float radius = 0);
/// 1 when nothing else that is pickable lies between the two.
int EntityVisible(Handle<TEntity> source, Handle<TEntity> destination);

// What the last pick hit. A miss changes only the entity and the time.
float PickedX();
float PickedY();
float PickedZ();
float PickedNX();  ///< The normal.
float PickedNY();
float PickedNZ();
float PickedTime();  ///< From 0 to 1 along the line.
std::shared_ptr<TEntity> PickedEntity();
std::shared_ptr<TSurface> PickedSurface();
int PickedTriangle();

// ---- Shadows ----

// After the camera passes, every light that casts shadows darkens what the casters hide from it.
// The settings are the statics of `TShadowObject`.

/// With `static_volume` 1 the shadow is worked out once, for the first light, and kept.
std::shared_ptr<TShadowObject> CreateShadow(Handle<TMesh> mesh, int static_volume = 0);
void FreeShadow(Handle<TShadowObject> shadow);   ///< Its mesh stays.
void ResetShadow(Handle<TShadowObject> shadow);  ///< A static shadow is worked out again.
/// Components run from 0 to 255, alpha too. At first half-transparent black.
void ShadowColor(int red, int green, int blue, int alpha);

// ---- Stencils ----

// A mask of meshes: `UseStencil` counts them into the stencil, and what is drawn afterwards shows
// only where the count passes the stencil's test. A mesh given to a stencil is drawn no more.

std::shared_ptr<TStencil> CreateStencil();
void FreeStencil(Handle<TStencil> stencil);
/// 1 adds one where the mesh lies in front of the scene, whatever masks lie before it, -1 takes
/// one away; 2 and -2 count what lies inside a closed mesh, plus or minus one.
void StencilMesh(Handle<TStencil> stencil, Handle<TMesh> mesh, int mode = 1);
/// `func`: 0 not equal, 1 equal, 2 less or equal, 3 greater or equal to `reference` above the clear
/// value. At first (1, 1): where exactly one mode-1 mesh is seen.
void StencilMode(Handle<TStencil> stencil, int reference, int func);
/// What `UseStencil` fills the masked region with: the colour, the far depth.
void StencilClsMode(Handle<TStencil> stencil, int color, int zbuffer);
void StencilClsColor(Handle<TStencil> stencil, float red, float green, float blue);
void StencilAlpha(Handle<TStencil> stencil, float alpha);  ///< Of the fill.
/// Draws the mask and leaves the test on for what follows. Null switches it off.
void UseStencil(Handle<TStencil> stencil);

// ---- Post effects ----

// A post effect draws a camera into the render targets of pass 0, then runs its passes in turn:
// each draws a square over the targets of the next through its shader, reading its inputs, and
// the last draws over the camera's viewport as it was when the chain was made. `RenderWorld` runs
// every post effect after the cameras, even for a hidden camera. Passes count from 0, texture
// units too. A post effect lives until the end of the program; one whose camera is freed draws
// nothing.

/// Null for fewer than one pass.
std::shared_ptr<TPostFX> CreatePostFX(Handle<TCamera> camera, int passes = 1);
/// `count` colour targets, of 16 or 32 `bits` per channel in floats and of 8 otherwise, and with
/// `depth` a depth texture, all of the camera's present viewport times `factor`. Targets that
/// the pass had are deleted. Nothing for a `count` below 0 or above what the driver can draw at
/// once, at most 9.
void AddRenderTarget(Handle<TPostFX> postfx, int pass, int count, int depth = 0, int bits = 8,
                     float factor = 1);
/// A null shader draws the pass with GL's fixed functions.
void PostFXShader(Handle<TPostFX> postfx, int pass, Handle<TShader> shader);
/// An integer input of the pass's present shader, set before every draw.
void PostFXShaderPass(Handle<TPostFX> postfx, int pass, const std::string& input, int value);
/// The pass reads target `index` of the pass `source` on `unit`: colour targets from 1, and 0
/// for the depth texture, or colour target 1 when there is none. The pass `source` needs its
/// targets first.
void PostFXBuffer(Handle<TPostFX> postfx, int pass, int source, int index, int unit = 0);
/// The pass reads a frame of the texture, or the texture itself when it has no such frame.
void PostFXTexture(Handle<TPostFX> postfx, int pass, Handle<TTexture> texture, int unit = 0,
                   int frame = 0);
/// Runs after the pass's square, which it may draw again: `glDrawArrays(GL_TRIANGLE_FAN, 0, 4)`.
/// It may replace itself or free anything, as callbacks may (see `UpdateWorld`).
void PostFXFunction(Handle<TPostFX> postfx, int pass, const std::function<void()>& callback);

// ---- Terrains, geospheres and octrees ----
// Terrains draw at once in the camera pass, at a level of detail for that camera; picks and
// collisions meet the triangles near their line. Grid point (x, z) lies at (x, height, -z).

/// A flat grid of `size` by `size` cells; heights 0, scaled by 30. A size of 0 has no grid; one
/// above 8192 gives null.
std::shared_ptr<TTerrain> CreateTerrain(int size, Handle<TEntity> parent = nullptr);
/// From a grey image: image row x gives grid row x, and its width is the size; the extra row
/// `size` repeats row `size` - 1, and rows a short image lacks repeat its last. An image that
/// cannot be read, or whose grid would be too large (a side above 8192, or more than 4 grid points
/// for each pixel), gives size 128, flat.
std::shared_ptr<TTerrain> LoadTerrain(const std::string& file, Handle<TEntity> parent = nullptr);
/// Sets the raw height (0 to 1) of a grid point; outside the grid nothing. Normals stay.
void ModifyTerrain(Handle<TTerrain> terrain, int x, int z, float height);
float TerrainHeight(Handle<TTerrain> terrain, int x, int z);  ///< Raw; 0 outside the grid.
/// A world point in the terrain's space.
float TerrainX(Handle<TTerrain> terrain, float x, float y, float z);
/// The surface's height under the world point, in the terrain's space: that of the finest
/// triangles, which the terrain is drawn with near the camera and picks and collisions meet near
/// their line.
float TerrainY(Handle<TTerrain> terrain, float x, float y, float z);
float TerrainZ(Handle<TTerrain> terrain, float x, float y, float z);
/// Sets the detail of every later table (4 to 2000; 100 at start) and renews this terrain's.
void TerrainDetail(Handle<TTerrain> terrain, float detail);
/// Divisors of the texture coordinates of set 1 when `layer` is not 0, else of set 0.
void TerrainScaleTexCoords(Handle<TTerrain> terrain, float u, float v, int layer = 0);
int TerrainCountTriangles(Handle<TTerrain> terrain);  ///< Of the last drawing or query.
int TerrainCountVertices(Handle<TTerrain> terrain);
/// A planet of base radius `size` / 2 whose radius grows with the heights (scaled by 0.05). Its
/// grid has `size` / 2 cells a side; above 8192 it gives null.
std::shared_ptr<TGeosphere> CreateGeosphere(int size, Handle<TEntity> parent = nullptr);
/// From a grey longitude-latitude map, north up, whose width is the size. One that cannot be read,
/// or whose grid would be too large (as for `LoadTerrain`), gives a plain sphere of size 256.
std::shared_ptr<TGeosphere> LoadGeosphere(const std::string& file,
                                          Handle<TEntity> parent = nullptr);
/// Sets the raw height under a cell of a longitude-latitude map of `size` by `size` / 2 cells.
void ModifyGeosphere(Handle<TGeosphere> geosphere, int x, int z, float height);
void GeosphereHeight(Handle<TGeosphere> geosphere, float scale);  ///< The heights' scale.
/// A tree of boxes spanning twice the sizes given around its origin.
std::shared_ptr<TOcTree> CreateOcTree(float width, float height, float depth,
                                      Handle<TEntity> parent = nullptr);
/// Fills the box at depth `level` that holds (x, y, z) with a copy of the mesh's look, shown while
/// the camera is farther than `near_distance` from the box; its smaller boxes are visited only
/// within `far_distance`. Blocks with a near distance of 0 take part in collisions.
void OctreeBlock(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
                 float near_distance = 0, float far_distance = 1000);
/// The same for a mesh in its own place, which the octree then shows by those distances. The mesh
/// becomes the octree's child; freeing the octree leaves it at the top level, shown, where it
/// stands in the world.
void OctreeMesh(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
                float near_distance = 0, float far_distance = 1000);

// ---- Fluids and blobs ----

// A fluid's surface is rebuilt at every render where its field equals its threshold (0.5 at
// first), finer near the camera. The field is the sum over its blobs of charge / distance², or a
// caller's grid or function. Copies of a fluid are plain meshes. The finest cube reaches the
// camera's far range over 2^20 each way from its centre: under a far range of 1e6 a blob of
// radius 1 comes out coarse, and at 1e7 it vanishes.
std::shared_ptr<TFluid> CreateFluid();
/// A charge in the fluid's field; Null when `fluid` is no fluid.
std::shared_ptr<TBlob> CreateBlob(Handle<TFluid> fluid, float charge,
                                  Handle<TEntity> parent = nullptr);
/// The field becomes the caller's grid, x fastest, then y, then z, one cell to a unit of the
/// fluid's space, sampled trilinearly and 0 beyond it. `grid` is its first float; the grid must
/// outlive the renders.
void FluidArray(Handle<TFluid> fluid, const float& grid, int width, int height, int depth);
/// The field becomes `function`, called during `RenderWorld`. It may free the fluid or anything
/// else, as callbacks may (see `UpdateWorld`); a function it sets takes over at the next render.
void FluidFunction(Handle<TFluid> fluid, TFluid::FieldFunction function);
void FluidThreshold(Handle<TFluid> fluid, float threshold);

// ---- Debug overlay and field dumps ----

// `DebugText`, `DebugTextAt`, `DrawShadowText` and `SetDebugTextColor` are in debug_text.h.

/// Once a frame after `RenderWorld`: the keypad walks the entity's hierarchy and its surfaces
/// and turns the pages of text about them; see `TDebug`. Gives the entity chosen.
std::shared_ptr<TEntity> DebugEntity(Handle<TEntity> entity, Handle<TCamera> camera = nullptr);
void DebugWorld();  ///< The number of entities of each class.

/// Writes the members of the object to the debug log; `level` also those of the objects that it
/// names, `base` those of its base classes. The world's settings: `TGlobal3D::DebugGlobals`.
template <class Kind>
void DebugFields(const std::shared_ptr<Kind>& wrapper, int level = 0, int base = 0) {
    Handle<Kind>(wrapper)->DebugFields(level, base);
}

// ---- Vectors, matrices and quaternions ----

// Each is freed with its last pointer. `TVector`, `TMatrix` and `TQuaternion` are plain values.
std::shared_ptr<TVecPtr> NewVecPtr();          ///< (0, 0, 0).
std::shared_ptr<TMatPtr> NewMatPtr();          ///< The identity.
std::shared_ptr<TQuatPtr> NewQuatPtr();        ///< All zeros.
float VectorYaw(float x, float y, float z);    ///< 0 along +z, -90 along +x.
float VectorPitch(float x, float y, float z);  ///< -90 straight up, 0 when level.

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

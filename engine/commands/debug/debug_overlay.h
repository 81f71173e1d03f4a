#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// An inspector over the picture. Called once a frame after `RenderWorld`, it walks the hierarchy
/// of an entity and the surfaces of its meshes by the keypad: + and - choose the entity, / and *
/// the surface, 1 to 5 the page of text, 0 shows or hides the red sphere about the chosen mesh
/// and the red copy of its chosen surface. The entities that it inspects stay as they are.
class TDebug {
public:
    /// Starts from the entity itself, on page 1, with the sphere and the surface shown.
    static void InitGlobals();

    /// The per-frame entry. With a camera it also marks the chosen entity on screen: "O" at its
    /// position and, for a mesh, "X" at the centre of its bounds. Gives the chosen entity; null
    /// for null.
    static std::shared_ptr<TEntity> DebugEntity(Handle<TEntity> entity,
                                                Handle<TCamera> camera = nullptr);
    /// The number of entities of each class.
    static void DebugWorld();

    static void UpdateBoundingSphere(Handle<TEntity> entity);
    static void UpdateSurface(Handle<TEntity> entity, Handle<TSurface> surface);
    static void UpdateMarker(Handle<TEntity> entity, Handle<TCamera> camera);

    static void EntityInfo1(Handle<TEntity> entity);  ///< Position, rotation and matrix.
    static void EntityInfo2(Handle<TEntity> entity, Handle<TSurface> surface);
    static void EntityInfo3(Handle<TEntity> entity, Handle<TSurface> surface);  ///< Brushes.
    static void EntityInfo4(Handle<TEntity> entity, Handle<TCamera> camera);

    static inline int cno = 0;  ///< The chosen entity, in depth-first order; 0 is the given one.
    static inline int surf_no = 0;  ///< From 1; 0 when the chosen entity is not a mesh.
    static inline int info = 1;     ///< The page, 1 to 5.
    static inline int show_ents = 1;

    // Ordinary entities of the scene, made again when a world reset has freed them.
    static inline Remembered<TMesh> bounding_sphere;
    static inline Remembered<TMesh> debug_mesh;
    static inline Remembered<TSurface> debug_surf;
    static inline Remembered<TMesh> marker;  ///< Never made.
};

}  // namespace lumora

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

class Camera;
class Light;
class Mesh;
class Surface;

/// One triangle of a caster, with the triangles across its edges. Edge k joins corner k and
/// corner (k + 1) mod 3.
struct ShadowTriangle {
    static constexpr int kNone = -1;

    std::array<int, 3> corner{};                       ///< Into the caster's points.
    std::array<int, 3> nb_index{kNone, kNone, kNone};  ///< Records across the edges.
};

/// A mesh that casts stencil shadows from the world's lights.
///
/// It keeps its own copy of the mesh's triangles, made once: the positions of the mesh's vertices,
/// and for each triangle the numbers of its corners and of its neighbours. Its volume mesh lies
/// outside the scene tree and is rebuilt for every light: the silhouette, seen from the light,
/// pulled away from it. It is built in the caster's own space and drawn through the caster's
/// matrix, so that its caps meet the caster's faces at their own depth. After the camera passes,
/// `Update` darkens whatever lies inside a volume. A caster whose mesh or volume mesh has been
/// freed leaves `shadow_list` and draws nothing.
class ShadowObject : public Object {
public:
    static Store<ShadowObject> store;
    /// The casters that `Update` draws, oldest first.
    static inline Registry<ShadowObject> shadow_list;

    // Settings. Positions are in the world, with z into the screen.
    /// A volume's far corner lies at corner + (corner - light) * this. Set by `Update`.
    static inline float VolumeLength = 1000;
    static inline std::uint8_t top_caps = 1;  ///< Volumes are closed towards the light.
    /// Not 0: the light's position counts (`parallel` + 1) times, and volumes stay open at the far
    /// end.
    static inline int parallel = 0;
    static inline float light_x = 0, light_y = 0, light_z = 0;
    /// What the stencil is cleared to before the volumes are counted into it.
    static inline int midStencilVal = 0;
    static inline float ShadowRed = 0, ShadowGreen = 0, ShadowBlue = 0;  ///< From 0 to 1.
    static inline float ShadowAlpha = 0.5f;

    /// A caster for `mesh`. A `static_volume` of 1 builds its volume once and keeps it.
    static ShadowObject* CreateShadow(Mesh& mesh, int static_volume = 0);
    /// Frees the caster and its volume mesh.
    void FreeShadow();
    /// Takes the first caster of `mesh` out of `shadow_list`, freeing nothing.
    static void RemoveShadowfromMesh(const Mesh& mesh);
    /// Components run from 0 to 255.
    static void ShadowColor(int red, int green, int blue, int alpha);

    /// Reads the stencil's depth and sets `midStencilVal` from it.
    static void ShadowInit();
    /// The shadow pass for one camera, after its camera pass: every light that casts shadows
    /// darkens what the casters hide from it. The camera's clear flags stay as they were.
    static void Update(Camera& camera);
    /// Counts the volumes with `Render` 1 into the stencil and darkens where they leave it uneven.
    static void ShadowRenderWorldZFail();
    /// Draws the volumes with `Render` 1 in whatever state GL is in.
    static void RenderVolume();

    /// Takes the parent's triangles afresh and finds their neighbours.
    void Init();
    /// Switches the shadow pass on.
    static void InitShadow();
    /// Reads the corners again from the parent's present pose.
    void UpdateAnim();
    /// Rebuilds the volume from the light at (`light_x`, `light_y`, `light_z`).
    void UpdateCaster();

    /// The volume mesh's first surface, or null once that mesh is gone.
    Surface* ShadowVolume() const;
    int CountRecords() const { return static_cast<int>(triangles.size()); }
    const std::vector<ShadowTriangle>& Records() const { return triangles; }
    /// A corner of a record in the parent's own space.
    Vector Corner(int record, int corner) const { return points[PointOf(record, corner)]; }
    /// A corner of a record in the world, as of the last `UpdateCaster`; (0, 0, 0) before the
    /// first.
    Vector WorldCorner(int record, int corner) const {
        const std::size_t at = PointOf(record, corner);
        return at < world.size() ? world[at] : Vector{};
    }

    Ref<Mesh> Parent;
    int cnt_tris = -1;  ///< The number of triangle records, minus 1.
    Ref<Mesh> ShadowMesh;
    std::uint8_t Render = 0;    ///< The volume is built for the current light and is to be drawn.
    std::uint8_t Static = 0;    ///< The volume is built once.
    std::uint8_t VCreated = 0;  ///< The volume has been built.

    ~ShadowObject() override;

    /// `shadow_list`, without the casters that have lost their mesh or their volume mesh.
    static Registry<ShadowObject>& Casters();

private:
    static void DropOrphans();
    /// Decides whether the caster casts from `light` for `camera`, and builds its volume if so.
    void Prepare(const Light& light, const Camera& camera);
    void FindNeighbours();
    /// Fills the volume from the corners in `at`, as seen from `light` in the same space.
    void ExtrudeVolume(const std::vector<Vector>& at, const Vector& light);

    std::size_t PointOf(int record, int corner) const {
        return static_cast<std::size_t>(
            triangles[static_cast<std::size_t>(record)].corner[static_cast<std::size_t>(corner)]);
    }

    std::vector<ShadowTriangle> triangles;
    /// The parent's vertices in its own space, surface after surface, then the origin for corners
    /// that name no stored vertex. Shared corners are transformed once.
    std::vector<Vector> points;
    /// Where each surface's vertices begin in `points`.
    std::vector<int> surface_starts;
    /// `points` in the world and, by record, 1 when it faces the light. Sized at the first
    /// `UpdateCaster`, and kept for the next.
    std::vector<Vector> world;
    std::vector<std::uint8_t> lit;
};

inline Store<ShadowObject> ShadowObject::store;

}  // namespace lumora::engine

#pragma once

#include <array>
#include <cstdint>

#include "engine/core/base/registry.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/projection.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

class Mesh;
class RenderListBuilder;
class Sprite;
class Surface;

enum class Projection { kPerspective = 1, kOrthographic = 2 };

/// What a caller sets on a camera, and what a copy takes over.
struct CameraSettings {
    /// The viewport, counted from the window's lower left corner.
    int vx = 0, vy = 0, vwidth = 0, vheight = 0;
    float cls_r = 0, cls_g = 0, cls_b = 0;
    std::uint8_t cls_color = 1, cls_zbuffer = 1;
    float range_near = 1, range_far = 1000;
    float zoom = 1;
    int proj_mode = 1;  ///< A `Projection`.
    int fog_mode = 0;   ///< Above 0: linear fog.
    float fog_r = 0, fog_g = 0, fog_b = 0;
    float fog_range_near = 1, fog_range_far = 1000;
};

/// The entity through which the world is seen. Its matrices and planes are in GL's coordinates.
class Camera : public Entity, public CameraSettings {
public:
    /// (a, b, c, d) with (a, b, c) of length 1, pointing into the view.
    using Plane = std::array<float, 4>;

    /// Sorted by `order`, largest first, at every world render.
    static inline Registry<Camera> cam_list;
    /// The meshes of the last camera pass, in drawing order.
    static inline Registry<Mesh> render_list;

    /// The result of the last `CameraProject`: pixels from the viewport's top left corner, and
    /// the window depth from 0 to 1.
    static inline float projected_x = 0;
    static inline float projected_y = 0;
    static inline float projected_z = 0;

    /// The camera's viewport covers the whole graphics.
    static Camera* CreateCamera(Entity* parent = nullptr);

    /// `y` counts from the top of the graphics. A width or height below 1 changes nothing.
    void CameraViewport(int x, int y, int width, int height);
    void CameraClsColor(float red, float green, float blue);
    void CameraClsMode(int color, int zbuffer);
    /// Changes nothing unless 0 < near < far and far is finite, which GL needs to draw.
    void CameraRange(float near_distance, float far_distance);
    /// At zoom 1 the horizontal field of view is 90 degrees. A zoom that is not finite changes
    /// nothing.
    void CameraZoom(float factor);
    /// A mode that is no `Projection` draws without one; it does not switch the camera off.
    void CameraProjMode(int mode);
    void CameraFogMode(int mode) { fog_mode = mode; }
    void CameraFogColor(float red, float green, float blue);
    void CameraFogRange(float near_distance, float far_distance);

    /// Projects a world point with the view of the last `Update`.
    void CameraProject(float x, float y, float z);
    static float ProjectedX() { return projected_x; }
    static float ProjectedY() { return projected_y; }
    static float ProjectedZ() { return projected_z; }

    void UpdateProjMatrix();
    Matrix* GetProjMatrixAddress() { return &proj_mat; }
    void ExtractFrustum();

    /// 0 for a sphere outside the view of the last `Update`, else its distance from the near plane
    /// plus its radius.
    float SphereInFrustum(const CullSphere& sphere) const;
    /// The same for the entity's bounding sphere.
    float EntityInFrustum(const Entity& entity) const;
    /// The same, after bringing a mesh's bounds up to date.
    float EntityInView(Entity& entity) const;

    /// Loads into GL a projection shifted by (`pixdx`, `pixdy`) pixels, and a view from an eye
    /// moved by (`eyedx`, `eyedy`) that keeps the plane at distance `focus` in place.
    void accFrustum(float left, float right, float bottom, float top, float near_distance,
                    float far_distance, float pixdx, float pixdy, float eyedx, float eyedy,
                    float focus) const;
    /// `fovy` is in radians.
    void accPerspective(float fovy, float aspect, float near_distance, float far_distance,
                        float pixdx, float pixdy, float eyedx, float eyedy, float focus) const;

    /// Sets GL up for this camera (viewport, clearing, fog, projection, view) and refreshes
    /// `mod_mat`, `Viewport` and `frustum`.
    void Update() override;
    /// The camera pass: `Update`, the lights, then everything in view.
    void Render() override;

    /// One entity's share of the pass: remembers where it is and lists it if it is to be drawn.
    static void UpdateEntityRender(Entity& entity, Camera& camera);
    /// Inserts the mesh at its place in the drawing order: positive orders (largest first), opaque
    /// meshes, transparent meshes (farthest first), negative orders (-1 first). During a camera
    /// pass, the mesh joins that pass's list.
    static void RenderListAdd(Mesh& mesh);

    // ---- Sprites facing the camera: defined in engine/geometry/mesh/sprite_render.cpp ----

    /// Computes the sprite's `mat_sp` for this camera. Turns the sprite's own `mat` too.
    void UpdateSprite(Sprite& sprite) const;
    /// Appends the sprite's quad, as `mat_sp` places it in the world.
    static void AddTransformedSpriteToSurface(const Sprite& sprite, Surface& surface);

    // Sums over the surfaces in `render_list` that have something to draw.
    static int TrisRendered();
    static int VertsRendered();
    static int SurfsRendered();

    /// While it lives, the camera draws into `viewport` in place of its own. Afterwards its own
    /// viewport, and the one of the last `Update` that projections and picks count in, are back.
    class ViewportScope {
    public:
        ViewportScope(Camera& camera, const ViewportRect& viewport);
        ~ViewportScope();
        ViewportScope(const ViewportScope&) = delete;
        ViewportScope& operator=(const ViewportScope&) = delete;

    private:
        Camera& camera_;
        const ViewportRect own_;
        const ViewportRect last_update_;
    };

    /// The viewport at the same place from the top left corner of a target of `target_height`
    /// rows as from the window's.
    ViewportRect ViewportIn(int target_height) const;

    /// False until the first `Update`, when `mod_mat` does not tell where the camera is.
    bool HasView() const { return has_view_; }

    int project_enabled = 0;  ///< 1 once the camera has projected or picked.

    Matrix mod_mat;   ///< The view of the last `Update`.
    Matrix proj_mat;  ///< Without the jitter of anti-aliasing.
    ViewportRect Viewport{};
    std::array<Plane, 6> frustum{};  ///< Right, left, bottom, top, far, near.

protected:
    Entity* Duplicate() override;
    void FinishCopy(const Entity& source, const Copies& descendants) override;

private:
    /// Half the size of the view at the near plane.
    struct Extents {
        float right;
        float top;
    };

    Extents NearExtents() const;
    /// Gives a camera that has not rendered yet a view to answer queries with.
    void ResetView();
    void ClearViewport() const;
    void ApplyFog() const;

    /// The builder of the camera pass under way, which `RenderListAdd` adds to; null between
    /// passes.
    static inline RenderListBuilder* pass_list_ = nullptr;

    bool has_view_ = false;
};

}  // namespace lumora::engine

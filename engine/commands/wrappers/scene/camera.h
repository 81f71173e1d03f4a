#pragma once

#include <memory>

#include "engine/commands/entries/data/camera_data.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// The entity through which the world is seen.
class TCamera : public EntityKind<TCamera, engine::Camera> {
public:
    /// The new camera also becomes `TGlobal3D::camera_in_use`.
    static std::shared_ptr<TCamera> CreateCamera(Handle<TEntity> parent = nullptr);
    void ShowEntity() override;

    void CameraViewport(int x, int y, int width, int height);
    void CameraClsColor(float red, float green, float blue);
    void CameraClsMode(int clear_color, int clear_depth);
    void CameraRange(float near_distance, float far_distance);
    void CameraZoom(float factor);
    void CameraProjMode(int mode);
    void CameraFogMode(int mode);
    void CameraFogColor(float red, float green, float blue);
    void CameraFogRange(float near_distance, float far_distance);

    std::shared_ptr<TEntity> CameraPick(float x, float y);
    void CameraProject(float x, float y, float z);
    static float ProjectedX();
    static float ProjectedY();
    static float ProjectedZ();
    int EntityInView(Handle<TEntity> entity) const;
    /// 0 outside the view, else how far the bounding sphere reaches past the near plane.
    float EntityInFrustum(Handle<TEntity> entity) const;

    // ---- The steps of a camera pass; see `engine::Camera`. ----

    void Update() override;
    void Render();
    void UpdateProjMatrix();
    void ExtractFrustum();
    void UpdateSprite(Handle<TSprite> sprite);
    void AddTransformedSpriteToSurface(Handle<TSprite> sprite, Handle<TSurface> surface);
    void RenderListAdd(Handle<TMesh> mesh);
    void accPerspective(float fovy, float aspect, float near_distance, float far_distance,
                        float pixdx, float pixdy, float eyedx, float eyedy, float focus);
    void accFrustum(float left, float right, float bottom, float top, float near_distance,
                    float far_distance, float pixdx, float pixdy, float eyedx, float eyedy,
                    float focus);
    static void UpdateEntityRender(Handle<TEntity> entity, Handle<TCamera> camera);
    /// Gives GL this camera's fog while the world has fog on, else switches GL's fog off.
    void UpdateFog() const;

    /// Only `cam_list` is heeded. A camera that is not in it is not rendered.
    void CameraListAdd(const WrapperList& list);
    void CameraListRemove(const WrapperList& list);

    // ---- Fields ----

    static constexpr StaticList<TCamera, CameraListItemEntry, class_id::kCamera, 1> cam_list{};
    static constexpr ListCursor cam_list_id{cam_list};
    static constexpr StaticMember<StaticFloatEntry, class_id::kCamera, 26> projected_x{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kCamera, 27> projected_y{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kCamera, 28> projected_z{};

    Member<CameraIntEntry, 3> vx{this};
    Member<CameraIntEntry, 4> vy{this};
    Member<CameraIntEntry, 5> vwidth{this};
    Member<CameraIntEntry, 6> vheight{this};
    Member<CameraFloatEntry, 7> cls_r{this};
    Member<CameraFloatEntry, 8> cls_g{this};
    Member<CameraFloatEntry, 9> cls_b{this};
    Member<CameraByteEntry, 10> cls_color{this};
    Member<CameraByteEntry, 11> cls_zbuffer{this};
    Member<CameraFloatEntry, 12> range_near{this};
    Member<CameraFloatEntry, 13> range_far{this};
    Member<CameraFloatEntry, 14> zoom{this};
    Member<CameraIntEntry, 15> proj_mode{this};
    Member<CameraIntEntry, 16> fog_mode{this};
    Member<CameraFloatEntry, 17> fog_r{this};
    Member<CameraFloatEntry, 18> fog_g{this};
    Member<CameraFloatEntry, 19> fog_b{this};
    Member<CameraFloatEntry, 20> fog_range_near{this};
    Member<CameraFloatEntry, 21> fog_range_far{this};
    Member<CameraIntEntry, 22> project_enabled{this};
    Member<CameraFloatEntry, 23> mod_mat{this};
    Member<CameraFloatEntry, 24> proj_mat{this};
    Member<CameraIntEntry, 25> Viewport{this};
    Member<CameraFloatEntry, 29> frustum{this};

private:
    LifeLog log_{"TCamera"};
};

}  // namespace lumora

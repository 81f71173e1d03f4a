#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/shadow_data.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

/// A mesh that casts stencil shadows from every light that casts them, after the camera passes.
/// The settings that all casters share are its statics.
class TShadowObject : public ObjectWrapper<TShadowObject, engine::ShadowObject> {
public:
    /// A `static_volume` of 1 builds the volume once and keeps it.
    static std::shared_ptr<TShadowObject> CreateShadow(Handle<TMesh> mesh, int static_volume = 0);
    /// Frees the caster and its volume mesh. The last one switches the shadow pass off.
    void FreeShadow();
    /// The volume is built again at the next update.
    void ResetShadow();
    /// Takes the first caster of `mesh` out of `shadow_list`; it is not drawn, but can be freed.
    void RemoveShadowfromMesh(Handle<TMesh> mesh);

    /// Reads the stencil's depth for `midStencilVal`.
    static void ShadowInit();
    /// The shadow pass for one camera, as `RenderWorld` runs it after the camera passes.
    static void Update(Handle<TCamera> camera);
    /// Draws the volumes of the last update in whatever state GL is in.
    static void RenderVolume();
    /// Counts the volumes into the stencil and darkens what they enclose.
    static void ShadowRenderWorldZFail();

    /// Writes the shared settings to the debug log, each line indented by max(`level`, `base`) - 1
    /// steps.
    static void DebugGlobals(int level = 0, int base = 0);

    // The steps of one caster.
    void Init();        ///< Takes the mesh's triangles afresh.
    void InitShadow();  ///< Switches the shadow pass on.
    void UpdateAnim();  ///< Takes the corners from the present pose.
    void
    UpdateCaster();  ///< Rebuilds the volume from the light at `light_x`, `light_y`, `light_z`.

    // ---- Fields. The numbers are member ids. ----

    static constexpr TPtrMap<TShadowObject> shad_map{};
    static constexpr StaticList<TShadowObject, ShadowObjectListItemEntry, class_id::kShadowObject,
                                1>
        shadow_list{};
    static constexpr ListCursor shadow_list_id{shadow_list};

    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 9> VolumeLength{};
    static constexpr StaticMember<StaticByteEntry, class_id::kShadowObject, 10> top_caps{};
    static constexpr StaticMember<StaticIntEntry, class_id::kShadowObject, 11> parallel{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 12> light_x{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 13> light_y{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 14> light_z{};
    static constexpr StaticMember<StaticIntEntry, class_id::kShadowObject, 15> midStencilVal{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 16> ShadowRed{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 17> ShadowGreen{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 18> ShadowBlue{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kShadowObject, 19> ShadowAlpha{};

    /// Null when the mesh has no wrapper.
    ObjectMember<TMesh, ShadowObjectMeshEntry, 2, Unwrapped::kSkip> Parent{this};
    Member<ShadowObjectIntEntry, 3> cnt_tris{this};  ///< The number of triangles, minus 1.
    ObjectMember<TMesh, ShadowObjectMeshEntry, 4> ShadowMesh{this};
    Member<ShadowObjectByteEntry, 6> Render{this};
    Member<ShadowObjectByteEntry, 7> Static{this};
    Member<ShadowObjectByteEntry, 8> VCreated{this};

private:
    /// Wraps the volume mesh, so that it shows in the entity list as the engine's does.
    void InitFields() override;
};

}  // namespace lumora

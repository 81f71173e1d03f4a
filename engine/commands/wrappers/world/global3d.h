#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/scene/pivot.h"
#include "platform/display/graphics.h"

namespace lumora {

/// The settings of the world and the operations on it as a whole.
class TGlobal3D : public LifeLogSwitches {
public:
    static constexpr int kCubemapSlots = 12;

    /// Gives the axis matrices and the cube-map tables their defaults.
    static void InitGlobals();
    /// Saves the 2D layer's GL state on GL's stacks and sets the 3D state; see `TZorva2D`.
    static void GraphicsInit();
    /// Switches on the tests and arrays that 3D rendering starts from.
    static void EnableStates();
    /// Writes the status to the debug log, in words.
    static void CheckFramebufferStatus(int target);
    static void CopyList(const WrapperList& list) { Wrapper::CopyList(list); }
    /// Writes the world's settings to the debug log, as `DebugFields` does a wrapper's.
    static void DebugGlobals(int level = 0, int base = 0);

    static void UpdateWorld(float speed = 1);
    /// The animation step of `UpdateWorld` for one mesh.
    static void UpdateEntityAnim(Handle<TMesh> mesh);
    static void RenderWorld();
    static void RenderCamera(Handle<TCamera> camera);
    static void AmbientLight(float red, float green, float blue);
    static void Wireframe(int flag);
    static void AntiAlias(int passes);
    static void MSAntiAlias(int flag);

    static void Collisions(int source_type, int target_type, int method, int response);
    static void ClearCollisions();
    /// Gives wrappers to the pivots that the engine makes at its first collision update.
    static void WrapCollisionPivots();
    /// Frees them if they are wrapped. The next world update makes new ones.
    static void FreeCollisionPivots();
    /// Frees them in any case.
    static void DropCollisionPivots();

    /// Shaders stay.
    static void ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
    /// Frees every entity but the scene root, wrapped or not: the first step of `ClearWorld`.
    static void FreeAllEntities();

    // ---- The engine's settings, in place ----

    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 1> width{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 2> height{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 3> Mode{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 4> depth{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 5> rate{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kWorld, 6> ambient_red{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kWorld, 7> ambient_green{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kWorld, 8> ambient_blue{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 10> vbo_enabled{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 11> vbo_min_tris{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 12> Shadows_enabled{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kWorld, 13> anim_speed{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 14> fog_enabled{};
    static constexpr StaticObject<TPivot, StaticObjectEntry, class_id::kWorld, 15> root_ent{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 17> alpha_enable{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 18> blend_mode{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 19> fx1{};
    static constexpr StaticMember<StaticIntEntry, class_id::kWorld, 20> fx2{};

    template <int kId>
    using CollisionPivot =
        StaticObject<TPivot, StaticObjectEntry, class_id::kCollision, kId, Unwrapped::kSkip>;
    static constexpr CollisionPivot<8> piv1o{};
    static constexpr CollisionPivot<9> piv1{};
    static constexpr CollisionPivot<10> piv11{};
    static constexpr CollisionPivot<11> piv111{};
    static constexpr CollisionPivot<12> piv2o{};
    static constexpr CollisionPivot<13> piv2{};

    // ---- The command layer's own ----

    static inline int pivots_exist = 0;  ///< 1 while the collision pivots are wrapped.
    static inline Remembered<TCamera>
        camera_in_use;  ///< The one last made, shown or rendered to a texture.
    static inline Remembered<TShader> ambient_shader;
    static inline platform::Graphics gfx_obj;  ///< What `OpenGraphics3D` opened; null on a canvas.
    static inline float GL_Version = 0;
    static inline std::uint8_t txt_red = 255, txt_green = 255,
                               txt_blue = 255;  ///< Of the debug overlay.

    // Not 0: that model reader writes details to the debug log.
    static inline int Log_3DS = 0, Log_B3D = 0, Log_MD2 = 0, Log_OBJ = 0, Log_Assimp = 0;

    static inline int Mesh_Loader = 1;  ///< 1 the wrapper-level readers, 2 the engine's, 0 both.
    static inline int Mesh_Flags = -1;
    static inline int Mesh_Transform = 0;  ///< 1: 3DS meshes go through their own matrices.
    static inline int Loader_3DS2 =
        0;  ///< Not 0: 3DS files go to the reader that knows key frames.
    static inline std::shared_ptr<TMatPtr> Matrix_3DS, Matrix_MD2;  ///< The axes of those formats.

    static inline int Texture_Loader = 1;  ///< 1 the wrapper-level loader, 2 the engine's.
    static inline int Texture_Flags = 9;   ///< For the textures of 3DS and OBJ files.
    static inline std::array<int, kCubemapSlots>
        Cubemap_Frame{};  ///< The image cell of each upload.
    static inline std::array<int, kCubemapSlots> Cubemap_Face{};  ///< The GL target of each upload.
    static inline int Flip_Cubemap = 1;
};

}  // namespace lumora

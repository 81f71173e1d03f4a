#pragma once

#include <array>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/collision/collision_pair.h"
#include "engine/core/scene/pivot.h"

namespace lumora::engine {

class Camera;
class Shader;

/// The settings of the world. Each keeps its address, for the command layer writes them in place.
class Global3D {
    static inline Pivot root_;

public:
    static constexpr int kCubeFaces = 6;
    static constexpr int kUnknownState = -1;
    static constexpr float kDefaultAmbient = 0.5f;

    /// One step of time: particle emitters, actions, animation, constraints, rigid bodies and last
    /// collisions. `speed` scales the animation steps only.
    static void UpdateWorld(float speed = 1);
    /// The animation step of one entity: poses it, then moves its time on.
    static void UpdateEntityAnim(Entity& entity);
    /// Frees every object of the chosen kinds. Collision pairs, constraints and rigid bodies go
    /// with the entities and shaders with the brushes. Actions are only finished.
    static void ClearWorld(int entities = 1, int brushes = 1, int textures = 1);

    /// Components run from 0 to 255.
    static void AmbientLight(float red, float green, float blue);

    /// Adds a `CollisionPair`, or changes the one with these two types. Ignores a type that no
    /// entity can have.
    static void Collisions(int src_type, int dst_type, int method, int response);
    static void ClearCollisions() { collision_pair_list.clear(); }

    /// Which cell of a cube-map image each of the six uploads takes.
    static void TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth);
    /// Which upload, from 0 to 5, fills each face. Any other number is passed over.
    static void TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z,
                             int positive_y, int negative_y);
    static void CubemapFlip(int flag) { cubemap_flip = flag; }

    /// Holds every entity that has no other parent. It is in no list and is never freed.
    static constexpr Pivot* root_ent = &root_;
    static inline std::vector<CollisionPair> collision_pair_list;
    static inline Ref<Camera> camera_in_use;
    static inline Ref<Shader> ambient_shader;  ///< What new surfaces are shaded with.

    static inline int width = 640, height = 480;  ///< Of the display, in pixels.
    static inline int Mode = 0;                   ///< 1 full screen, 2 windowed.
    static inline int depth = 0;                  ///< Bits per pixel.
    static inline int rate = 0;                   ///< Refreshes per second.

    static inline float ambient_red = kDefaultAmbient;
    static inline float ambient_green = kDefaultAmbient;
    static inline float ambient_blue = kDefaultAmbient;
    static inline int vbo_enabled = 1;
    static inline int vbo_min_tris = 0;  ///< Smaller surfaces are drawn from memory.
    static inline int Shadows_enabled = 0;
    static inline float anim_speed = 1;  ///< Of the current world update.
    static inline int fog_enabled = 0;   ///< Of the camera being rendered.

    // What GL was last told. Whoever changes such a state directly stores `kUnknownState` here.
    static inline int alpha_enable = kUnknownState;  ///< Blending is on.
    static inline int blend_mode = kUnknownState;    ///< The `Blend` whose factors are set.
    static inline int fx1 = kUnknownState;           ///< The lights are off for a full-bright draw.
    static inline int fx2 = kUnknownState;           ///< Vertex colours are on.

    static inline std::array<int, kCubeFaces> cubemap_frame{};  ///< The cell of each upload.
    static inline std::array<int, kCubeFaces> cubemap_face{};   ///< The GL target of each upload.
    static inline int cubemap_flip = 1;  ///< 1: a face's rows are taken bottom row first.
};

}  // namespace lumora::engine

#pragma once

#include <string>

#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

/// The values of `Sprite::view_mode`. Any other leaves the sprite its own rotation.
enum class SpriteView {
    kFacing = 1,  ///< Takes the camera's whole rotation.
    kFacingWithoutRoll = 3,
    kUpright = 4,  ///< Takes only the camera's yaw.
};

/// The values of `Sprite::render_mode`.
enum class SpriteRender { kSingle = 1, kBatched = 2, kParticle = 3 };

/// A textured square from -1 to 1 that each camera turns towards itself.
///
/// All sprites list one and the same surface. Whatever changes that surface (texture coordinates,
/// vertex colours, a shader) changes every sprite; the entity's brush is each sprite's own.
class Sprite : public Mesh {
public:
    /// A sprite outside the scene and without a surface.
    static Sprite* NewSprite() { return store.Make<Sprite>(); }
    /// Full-bright.
    static Sprite* CreateSprite(Entity* parent = nullptr);
    /// Additive unless the texture flags ask for alpha or a mask. Null when the load fails.
    static Sprite* LoadSprite(const std::string& file, int flags = 1, Entity* parent = nullptr);

    void RotateSprite(float degrees) { angle = degrees; }
    void ScaleSprite(float x, float y);
    void HandleSprite(float x, float y);
    void SpriteViewMode(int mode) { view_mode = mode; }
    void SpriteRenderMode(int mode) { render_mode = mode; }

    /// Shows a rectangle of a texture, given in pixels, on every sprite.
    void SpriteTexCoords(int x, int y, int width, int height, int texture_width, int texture_height,
                         int set = 0);
    /// Colours a corner of every sprite: 0 is the lower left, and they run clockwise.
    void SpriteVertexColor(int vertex, float red, float green, float blue);

    Mesh* EnterCameraPass(Camera& camera) override;
    CullSphere WorldSphere() const override;

    Sprite* AsSprite() final { return this; }

    /// About its own z axis. It starts on 16 bytes, so that it shares one cache line with the
    /// scale: a particle's every update writes the three.
    alignas(16) float angle = 0;
    float scale_x = 1, scale_y = 1;
    float handle_x = 0, handle_y = 0;  ///< The point of the square that lies at its position.
    int view_mode = 1;                 ///< How it is turned; 1 faces the camera fully.
    int render_mode = 1;               ///< 1 and 2: drawn as a mesh. 3: as a particle.

protected:
    Entity* Duplicate() override;
};

}  // namespace lumora::engine

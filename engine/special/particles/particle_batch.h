#pragma once

#include "engine/core/base/registry.h"
#include "engine/core/render/material_description.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

class Sprite;
class Texture;

/// Draws, in one call, every particle sprite (render mode 3) of one texture, blend and order that
/// a camera pass finds, as GL point sprites, optionally leaving trails that fade and drift.
///
/// Its single surface holds the points: world positions as GL has them, and RGBA colours from 0
/// to 1. The brush colour is the fading step, stored plus 2, and `px`, `py`, `pz` the drift that
/// each render adds to every point. The batch's own matrix is never applied.
class ParticleBatch : public Mesh {
public:
    /// Every batch, in creation order.
    static inline Registry<ParticleBatch> batch_list;

    /// The batch with that key, made on first use.
    static ParticleBatch* GetParticleBatch(Texture* texture, int blend, int order);
    /// Adds the sprite's place and colour to the points of its batch.
    static void CollectSprite(const Sprite& sprite);
    /// Called once a camera pass has drawn its list: a batch that was not drawn in that pass does
    /// not keep the points that the pass gave it.
    static void EndCameraPass();

    /// Colours run from 0 to 255; 0, 0, 0 and alpha 0 stop the fading.
    void ParticleColor(float red, float green, float blue, float alpha);
    /// In GL's coordinates: a positive z moves the points away from the screen.
    void ParticleVector(float x, float y, float z);
    /// Renders for which the points stay; below 1 counts as 1.
    void ParticleTrail(int length) { trail = length; }

    /// A batch is never culled: its points may lie anywhere.
    Mesh* EnterCameraPass(Camera& camera) override;
    void Render() override;

    int trail = 1;

private:
    /// A caller may free the surface of the points; the batch then makes itself a new one.
    void ProvidePoints();
    Surface& Points() const { return *surf_list.front(); }
    int PointCount() const;
    void AddPoint(const Vector& position, const Rgba& color);
    /// Removes the oldest `count` points.
    void DropOldest(int count);
    void DropNewest(int count);
    void FadeAndDrift(int length);

    int pass_points_ = 0;  ///< Collected in the current camera pass.
    bool drawn_ = false;   ///< In the current camera pass.
};

}  // namespace lumora::engine

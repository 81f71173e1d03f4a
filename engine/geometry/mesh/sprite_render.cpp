// How a sprite is turned towards a camera.
#include <algorithm>
#include <cmath>

#include "engine/core/base/color.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/angles.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/special/particles/particle_batch.h"

namespace lumora::engine {
namespace {

struct Corner {
    float x;
    float y;
};

/// In the order of the sprite quad's vertices.
constexpr Corner kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

void TakeAxes(Matrix& matrix, const Matrix& source) {
    for (int row = 0; row < Matrix::kTranslationRow; ++row) matrix.SetRow(row, source.Row(row));
}

void Orient(Sprite& sprite, const Camera& camera) {
    constexpr int kGlobal = 1;
    Matrix turn;
    switch (static_cast<SpriteView>(sprite.view_mode)) {
        case SpriteView::kFacing: turn = camera.mat; break;
        case SpriteView::kFacingWithoutRoll:
            turn = Matrix::EulerRotation(camera.EntityPitch(kGlobal), camera.EntityYaw(kGlobal), 0);
            break;
        case SpriteView::kUpright: turn.RotateYaw(camera.EntityYaw(kGlobal)); break;
        default: return;
    }
    TakeAxes(sprite.mat, turn);
}

void ColorCorner(Surface& surface, int vertex, const Brush& brush, const Surface& quad,
                 int corner) {
    if (Has(brush.fx, Fx::kVertexColors)) {
        surface.VertexColor(
            vertex, quad.VertexRed(corner), quad.VertexGreen(corner), quad.VertexBlue(corner),
            Has(brush.fx, Fx::kSeeThrough) ? quad.VertexAlpha(corner) : brush.alpha);
    } else {
        surface.VertexColor(vertex, brush.red * kFullColor, brush.green * kFullColor,
                            brush.blue * kFullColor, brush.alpha);
    }
}

}  // namespace

Mesh* Sprite::EnterCameraPass(Camera& camera) {
    if (!Mesh::EnterCameraPass(camera)) return nullptr;
    if (Is(render_mode, SpriteRender::kParticle)) {
        ParticleBatch::CollectSprite(*this);  // The batch draws it.
        return nullptr;
    }
    if (Is(render_mode, SpriteRender::kSingle) || Is(render_mode, SpriteRender::kBatched)) {
        camera.UpdateSprite(*this);
    }
    return this;
}

CullSphere Sprite::WorldSphere() const {
    if (cull_radius < 0) return Mesh::WorldSphere();
    // Facing a camera drops the entity's scale, so a small one must not shrink the sphere.
    const float scale = std::max(1.0f, LargestScale());
    const float reach = std::max({1.0f, std::abs(scale_x) * (1 + std::abs(handle_x)),
                                  std::abs(scale_y) * (1 + std::abs(handle_y))});
    return {WorldCenter(), cull_radius * scale * reach};
}

void Camera::UpdateSprite(Sprite& sprite) const {
    Orient(sprite, *this);
    const auto cosine = static_cast<float>(CosDeg(sprite.angle));
    const auto sine = static_cast<float>(SinDeg(sprite.angle));
    const Matrix& world = sprite.mat;
    const Vector x = (world.Row(0) * cosine + world.Row(1) * sine) * sprite.scale_x;
    const Vector y = (world.Row(1) * cosine - world.Row(0) * sine) * sprite.scale_y;
    const Vector origin = world.Translation() - x * sprite.handle_x - y * sprite.handle_y;
    sprite.mat_sp = Matrix::FromAxes(x, y, world.Row(2), origin);
}

void Camera::AddTransformedSpriteToSurface(const Sprite& sprite, Surface& surface) {
    const Surface* quad = sprite.GetSurface(1);
    if (!quad || !surface.HasRoomFor(std::ssize(kCorners))) return;
    const int first = surface.StoredVertices();
    for (int corner = 0; corner < std::ssize(kCorners); ++corner) {
        const Vector at =
            FlipZ(sprite.mat_sp.TransformPoint({kCorners[corner].x, kCorners[corner].y, 0}));
        const int vertex =
            surface.AddVertex(at.x, at.y, at.z, quad->VertexU(corner), quad->VertexV(corner));
        ColorCorner(surface, vertex, sprite.brush, *quad, corner);
    }
    surface.AddTriangle(first, first + 1, first + 2);
    surface.AddTriangle(first, first + 2, first + 3);
}

}  // namespace lumora::engine

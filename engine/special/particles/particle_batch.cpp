#include "engine/special/particles/particle_batch.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/brush_layers.h"
#include "engine/core/render/draw.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/sprite.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

constexpr int kPositionFloats = 3;
constexpr int kColorFloats = 4;
constexpr float kHuge = 1e9f;
/// What the brush colour of a batch is stored above.
constexpr float kColorBias = 2;
constexpr double kPerLevel = 1.0 / 255;

/// Points as GL sprites that shrink with their distance from the eye, `size` pixels across at one
/// unit. Undone when it ends.
class PointSprites {
public:
    PointSprites(float size, bool textured) : textured_(textured) {
        constexpr GLfloat kByDistance[] = {0, 0, 1};
        glEnable(GL_POINT_SPRITE);
        glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, kByDistance);
        glEnable(GL_POINT_SMOOTH);
        glPointSize(std::max(size, 1.0f));
        if (textured_) {
            glActiveTexture(GL_TEXTURE0);
            glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_TRUE);
        }
    }
    ~PointSprites() {
        constexpr GLfloat kConstant[] = {1, 0, 0};
        if (textured_) {
            glActiveTexture(GL_TEXTURE0);
            glTexEnvi(GL_POINT_SPRITE, GL_COORD_REPLACE, GL_FALSE);
        }
        glPointParameterfv(GL_POINT_DISTANCE_ATTENUATION, kConstant);
        glPointSize(1);
        glDisable(GL_POINT_SMOOTH);
        glDisable(GL_POINT_SPRITE);
    }
    PointSprites(const PointSprites&) = delete;
    PointSprites& operator=(const PointSprites&) = delete;

private:
    bool textured_;
};

}  // namespace

ParticleBatch* ParticleBatch::GetParticleBatch(Texture* texture, int blend, int order) {
    for (ParticleBatch* batch : batch_list) {
        if (batch->brush.tex[0].get() == texture && batch->brush.blend == blend &&
            batch->order == order) {
            return batch;
        }
    }
    ParticleBatch* const batch = Spawn<ParticleBatch>("", nullptr);
    batch->ProvidePoints();
    batch->min_x = batch->min_y = batch->min_z = -kHuge;
    batch->max_x = batch->max_y = batch->max_z = kHuge;
    batch->reset_bounds = 1;
    batch->reset_col_tree = 0;
    if (texture) batch->brush.BrushTexture(*texture, 0, 0);
    batch->brush.blend = blend;
    batch->order = order;
    batch_list.Append(*batch);
    return batch;
}

void ParticleBatch::CollectSprite(const Sprite& sprite) {
    const Brush& look = sprite.brush;
    ParticleBatch* const batch = GetParticleBatch(look.tex[0], look.blend, sprite.order);
    batch->AddPoint(sprite.mat.Translation(), {look.red, look.green, look.blue, look.alpha});
}

void ParticleBatch::EndCameraPass() {
    for (ParticleBatch* batch : batch_list) {
        if (!batch->drawn_ && !batch->surf_list.empty()) batch->DropNewest(batch->pass_points_);
        batch->pass_points_ = 0;
        batch->drawn_ = false;
    }
}

void ParticleBatch::ParticleColor(float red, float green, float blue, float alpha) {
    brush.red = static_cast<float>(red * kPerLevel + kColorBias);
    brush.green = static_cast<float>(green * kPerLevel + kColorBias);
    brush.blue = static_cast<float>(blue * kPerLevel + kColorBias);
    brush.alpha = alpha + kColorBias;
}

void ParticleBatch::ParticleVector(float x, float y, float z) {
    px = x;
    py = y;
    pz = z;
}

Mesh* ParticleBatch::EnterCameraPass(Camera& camera) {
    if (surf_list.empty()) return nullptr;
    // The points lie anywhere; blended, they come after every opaque mesh, as the nearest.
    (void)camera;
    alpha_order = Alpha() ? std::numeric_limits<float>::min() : 0;
    return this;
}

int ParticleBatch::PointCount() const {
    const Surface& points = Points();
    const auto stored = static_cast<int>(std::min(points.vert_coords.size() / kPositionFloats,
                                                  points.vert_col.size() / kColorFloats));
    return std::clamp(points.no_verts, 0, stored);
}

void ParticleBatch::ProvidePoints() {
    if (!surf_list.empty()) return;
    Surface* const points = CreateSurface();
    points->vbo_enabled = 0;
    points->ShaderMat = Global3D::ambient_shader;
}

void ParticleBatch::AddPoint(const Vector& position, const Rgba& color) {
    ProvidePoints();
    Surface& points = Points();
    const int count = PointCount();
    points.vert_coords.resize(static_cast<std::size_t>(count) * kPositionFloats);
    points.vert_col.resize(static_cast<std::size_t>(count) * kColorFloats);
    points.vert_coords.insert(points.vert_coords.end(), {position.x, position.y, position.z});
    points.vert_col.insert(points.vert_col.end(), color.begin(), color.end());
    points.no_verts = count + 1;
    ++pass_points_;
}

void ParticleBatch::DropOldest(int count) {
    Surface& points = Points();
    const int total = PointCount();
    const int kept = total - std::clamp(count, 0, total);
    const auto shift = [&](std::vector<float>& values, int width) {
        const auto end = static_cast<std::ptrdiff_t>(total) * width;
        std::move(values.begin() + (end - static_cast<std::ptrdiff_t>(kept) * width),
                  values.begin() + end, values.begin());
        values.resize(static_cast<std::size_t>(kept) * width);
    };
    shift(points.vert_coords, kPositionFloats);
    shift(points.vert_col, kColorFloats);
    points.vert_tex_coords0.Clear();
    points.vert_tex_coords1.Clear();
    points.no_verts = kept;
}

void ParticleBatch::DropNewest(int count) {
    Surface& points = Points();
    const int total = PointCount();
    const int kept = total - std::clamp(count, 0, total);
    points.vert_coords.resize(static_cast<std::size_t>(kept) * kPositionFloats);
    points.vert_col.resize(static_cast<std::size_t>(kept) * kColorFloats);
    points.no_verts = kept;
}

void ParticleBatch::FadeAndDrift(int length) {
    Surface& points = Points();
    const float frames = static_cast<float>(length);
    const std::array step = {(brush.red - kColorBias) / frames, (brush.green - kColorBias) / frames,
                             (brush.blue - kColorBias) / frames,
                             (brush.alpha - kColorBias) / frames};
    const std::array drift = {px, py, pz};
    for (int point = 0; point < PointCount(); ++point) {
        for (int i = 0; i < kColorFloats; ++i) points.vert_col[point * kColorFloats + i] += step[i];
        for (int i = 0; i < kPositionFloats; ++i) {
            points.vert_coords[point * kPositionFloats + i] += drift[i];
        }
    }
}

void ParticleBatch::Render() {
    drawn_ = true;
    Surface& points = Points();
    const int count = PointCount();
    {
        const DrawScope scope;
        Alpha();
        MaterialDescription material;
        material.blending.mode = brush.blend;
        material.blending.source = points.brush.gl_blend_src;
        material.blending.destination = points.brush.gl_blend_dst;
        material.SetBlendingAndDepth(points.alpha_enable == 1, order);
        material.fx = Bits(Fx::kFullBright) | Bits(Fx::kVertexColors);
        material.shader = points.ShaderMat;
        BrushLayers layers;
        if (!material.shader) material.layers = layers.Collect(brush, points.brush);

        GeometryView geometry;
        geometry.vertex_count = count;
        geometry.positions = VertexStream::InMemory(points.vert_coords.data(), kPositionFloats);
        geometry.colors = VertexStream::InMemory(points.vert_col.data(), kColorFloats);
        geometry.primitive = Primitive::kPoints;
        geometry.count = count;

        const AppliedMaterial applied(material, geometry, mat);
        if (material.shader) {
            DrawGeometry(geometry, Matrix{});
        } else {
            const Texture* const texture = brush.tex[0];
            const int width = texture ? std::max(texture->width, 1) : 1;
            const Camera* const camera = Global3D::camera_in_use;
            const float size = static_cast<float>(width) *
                               static_cast<float>(camera ? camera->vheight : Global3D::height) *
                               0.5f;
            const PointSprites sprites(size, !material.layers.empty());
            DrawGeometry(geometry, Matrix{});
        }
    }

    const int length = std::max(trail, 1);
    if (length > 1) FadeAndDrift(length);
    int dropped = count / length;
    if (pass_points_ == 0 && count > 0) dropped = std::max(dropped, 1);
    if (dropped > 0) DropOldest(dropped);
}

}  // namespace lumora::engine

#include "engine/special/voxel/voxel_sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/core/render/draw.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/texture/material.h"

namespace lumora::engine {
namespace {

constexpr int kCornersPerSlice = 4;
constexpr float kFixedCullRadius = -1.7320508f;  // Negative: fixed at the square root of 3.

/// A corner of a slice: where it lies in the stack's direction, and where across it.
struct Corner {
    float first;
    float second;
};
/// The corners of every slice, in the order in which they are drawn.
constexpr Corner kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

/// Appends a vertex as the arrays hold it, z as GL has it.
void AddStored(Surface& surface, const Vector& position, const Vector& texture) {
    surface.tris.push_back(static_cast<std::uint16_t>(surface.no_verts));
    surface.vert_coords.insert(surface.vert_coords.end(), {position.x, position.y, position.z});
    surface.vert_norm.insert(surface.vert_norm.end(), {0, 0, -1});
    surface.vert_col.insert(surface.vert_col.end(), {1, 1, 1, 1});
    surface.vert_tex_coords0.Append(std::array{0.0f, 0.0f});
    surface.vert_tex_coords1.Append(std::array{texture.x, texture.y, texture.z});
    ++surface.no_verts;
}

/// One stack: a slice for each step from -n to n along `axis`, whose two corners run along
/// the other axes as `kCorners` say.
void BuildStack(Surface& surface, int axis, int n) {
    surface.vbo_enabled = 0;
    const float spacing = n > 0 ? 1.0f / static_cast<float>(n) : 0;
    const float fraction = n > 0 ? 1.0f / (2.0f * static_cast<float>(n)) : 0;
    for (int step = -n; step <= n; ++step) {
        const float at = static_cast<float>(step) * spacing;
        const float depth = n > 0 ? static_cast<float>(n + step) * fraction : 0.5f;
        for (const Corner& corner : kCorners) {
            // Texture coordinates map the cube onto the unit cube; r runs against stored z.
            const float u = (corner.first + 1) / 2;
            const float v = (corner.second + 1) / 2;
            switch (axis) {
                case 0:
                    AddStored(surface, {at, corner.first, corner.second}, {depth, u, 1 - v});
                    break;
                case 1:
                    AddStored(surface, {corner.first, at, corner.second}, {u, depth, 1 - v});
                    break;
                default:
                    AddStored(surface, {corner.first, -corner.second, -at},
                              {u, (1 - corner.second) / 2, depth});
            }
        }
        ++surface.no_tris;
    }
}

/// After the list of all slices, one list per level with every 2^level-th slice.
void BuildLevels(Surface& surface, std::array<int, VoxelSprite::kLevels>& levels, int n) {
    levels.fill(0);
    if (2 * n <= 1) return;
    const int slices = surface.no_tris;
    for (int level = 1; level < VoxelSprite::kLevels; ++level) {
        const int stride = 1 << level;
        levels[level] = static_cast<int>(surface.tris.size());
        for (int slice = 0; slice < slices; slice += stride) {
            for (int corner = 0; corner < kCornersPerSlice; ++corner) {
                surface.tris.push_back(surface.tris[slice * kCornersPerSlice + corner]);
            }
        }
        if (stride > n) break;
    }
}

/// Passes over a material that has since been loaded with an image that is no volume.
TextureLayer LayerOf(const Material& material) {
    TextureLayer layer;
    if (!material.IsVolume()) return layer;
    layer.name = material.texture;
    layer.target = TextureLayer::Target::k3D;
    layer.sampling = TextureLayer::Sampling{.filter = Has(material.flags, TextureFlag::kMipmapped)
                                                          ? TextureLayer::Filter::kMipmapped
                                                          : TextureLayer::Filter::kNearest};
    layer.second_set = true;
    layer.masked = Has(material.flags, TextureFlag::kMasked);
    layer.blend = material.blend;
    layer.LimitToBasicBlends();
    return layer;
}

}  // namespace

VoxelSprite* VoxelSprite::CreateVoxelSprite(int slices, Entity* parent) {
    VoxelSprite* const sprite = Spawn<VoxelSprite>("VoxelSprite", parent);
    const int n = std::min(slices, kMostSlicesAside);
    for (int axis = 0; axis < kStacks; ++axis) {
        Surface& stack = *sprite->CreateSurface();
        if (n >= 0) BuildStack(stack, axis, n);
        BuildLevels(stack, sprite->slice_levels[axis], n);
    }
    sprite->min_x = sprite->min_y = sprite->min_z = -1;
    sprite->max_x = sprite->max_y = sprite->max_z = 1;
    sprite->reset_bounds = 0;
    sprite->reset_col_tree = 1;
    sprite->cull_radius = kFixedCullRadius;
    return sprite;
}

int VoxelSprite::VoxelSpriteMaterial(Material* material) {
    if (!material || no_materials >= kMaterials) return no_materials;
    materials[no_materials++] = material;
    return no_materials;
}

void VoxelSprite::Render() {
    const Camera* const camera = Global3D::camera_in_use;
    if (!camera || surf_list.size() < kStacks) return;
    const DrawScope scope;
    const Matrix view = mat * DrawScope::View();
    const float level = std::trunc(-16 * view[14] / camera->range_far);
    if (!std::isfinite(level) || level < 0 || level >= kLevels) return;

    const float x = std::abs(view[2]), y = std::abs(view[6]), z = std::abs(view[10]);
    const int stack = x >= y && x >= z ? 0 : y >= z ? 1 : 2;
    Surface& surface = *surf_list[stack];
    const int start = slice_levels[stack][static_cast<int>(level)];
    const int stored_corners = static_cast<int>(surface.tris.size());
    if (start < 0 || start > stored_corners) return;
    int count = (kCornersPerSlice * surface.no_tris) >> static_cast<int>(level);
    count -= count % kCornersPerSlice;
    count = std::clamp(count, 0, stored_corners - start);
    // Callers may write the counts and arrays apart; only corners of stored vertices are drawn.
    const int vertices = surface.StoredVertices();
    const auto corners = std::span(surface.tris).subspan(start, count);
    const auto stored = [vertices](std::uint16_t corner) { return corner < vertices; };
    if (count <= 0 || !std::ranges::all_of(corners, stored)) return;

    MaterialDescription material;
    material.reflectance = {.color = {brush.red, brush.green, brush.blue, brush.alpha},
                            .specular = brush.shine,
                            .back_faces_too = true};
    material.blending.mode = brush.blend;
    material.SetBlendingAndDepth(Alpha() != 0, order);
    material.fx = Bits(Fx::kTwoSided) | (brush.fx & Bits(Fx::kNoFog));
    std::array<TextureLayer, kMaterials> layers;
    int used = 0;
    for (int i = 0; i < no_materials; ++i) {
        if (const Material* const volume = materials[i]) layers[used++] = LayerOf(*volume);
    }
    material.layers = std::span(layers.data(), used);

    const auto stream = [&surface](SurfaceArray array) {
        const std::span<const float> values = surface.Values(array);
        return values.empty() ? VertexStream{}
                              : VertexStream::InMemory(values.data(), surface.Width(array));
    };
    GeometryView geometry;
    geometry.vertex_count = vertices;
    geometry.positions = stream(SurfaceArray::kPositions);
    geometry.normals = stream(SurfaceArray::kNormals);
    geometry.colors = stream(SurfaceArray::kColors);
    geometry.tex_coords[1] = stream(SurfaceArray::kTexCoords1);
    geometry.primitive = Primitive::kQuads;
    geometry.count = count;
    geometry.indices = corners.data();
    Draw(material, geometry, mat);
}

}  // namespace lumora::engine

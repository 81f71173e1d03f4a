#include "engine/special/isosurface/fluid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/base/callout.h"
#include "engine/core/render/brush_layers.h"
#include "engine/core/render/draw.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/shader/shader.h"
#include "engine/special/isosurface/blob.h"
#include "engine/special/isosurface/cube_tables.h"
#include "engine/special/isosurface/field_array.h"
#include "engine/special/whole_blend.h"

namespace lumora::engine {
namespace {

constexpr float kFarAway = 1e9f;
constexpr double kCornerReach = 2.449489742783178;  // The square root of 6.
constexpr float kNearestSquared = 1e-12f;
/// A cube splits while three times its half size reaches this share of its distance to the eye,
/// measured along the axes.
constexpr double kRefineReach = 0.1;
/// A cached corner belongs to the cube just before when its writer lies within this share of the
/// half size of where that cube's centre should be.
constexpr float kWriterTolerance = 0.25f;

bool RefinedFor(float u, float distance) {
    return static_cast<double>(3 * u) >= kRefineReach * static_cast<double>(distance);
}

/// A blob as the field sees it during one render.
struct Charge {
    float x, y, z, charge;
};
std::vector<Charge> sampled_blobs;
const FieldArray* current_field_array = nullptr;

float Mean(float a, float b) { return (a + b) * 0.5f; }

/// Whether floats still tell the centres of the children of the cube of half size u apart. Far
/// from the origin they stop doing so at some size, below which a division would only walk the
/// same cube eightfold at every level; such a cube is a leaf however near the camera it lies.
bool Divisible(float x, float y, float z, float u) {
    const float farthest = std::max({std::abs(x), std::abs(y), std::abs(z)});
    return u / 2 > farthest * std::numeric_limits<float>::epsilon();
}

/// The point of a cube's 27 by its offsets from the centre, each 0 (-), 1 or 2 (+).
template <class P>
auto& At(P& p, std::array<int, 3> at) {
    return p[at[0]][at[1]][at[2]];
}

}  // namespace

Fluid* Fluid::CreateFluid() {
    Fluid* const fluid = Spawn<Fluid>("Fluid", nullptr);
    fluid->CreateSurface();
    fluid->min_x = fluid->min_y = fluid->min_z = -kFarAway;
    fluid->max_x = fluid->max_y = fluid->max_z = kFarAway;
    fluid->reset_bounds = 0;
    fluid->cache_offset.fill(kCenterCell);
    fluid->caches_.resize(static_cast<std::size_t>(3) * kLevels * kCells * kCells);
    return fluid;
}

Fluid::~Fluid() {
    for (Blob* blob : blob_list) blob->fluid = nullptr;
    if (engine::FieldArray* const grid = field_array) grid->FreeEntity();
}

void Fluid::FluidArray(const float* grid, int width, int height, int depth) {
    if (engine::FieldArray* const old = field_array) old->FreeEntity();
    field_array = engine::FieldArray::MakeFieldArray(grid, width, height, depth);
    field_function = FieldArrayFieldFunction;
    field_mode = 2;
}

void Fluid::SampleBlobs(const std::vector<Blob*>& blobs) {
    sampled_blobs.clear();
    for (const Blob* blob : blobs) {
        const Vector at = blob->WorldPosition();
        sampled_blobs.push_back({at.x, at.y, at.z, blob->charge});
    }
}

float Fluid::BlobFieldFunction(float x, float y, float z) {
    float sum = 0;
    for (const Charge& blob : sampled_blobs) {
        const float dx = blob.x - x, dy = blob.y - y, dz = blob.z - z;
        sum += blob.charge / std::max(dx * dx + dy * dy + dz * dz, kNearestSquared);
    }
    return sum;
}

float Fluid::FieldArrayFieldFunction(float x, float y, float z) {
    return current_field_array ? current_field_array->Sample(x, y, z) : 0;
}

float Fluid::FaceValue(float q0, float q1, float q2, float q3) const {
    const float t = threshold;
    const bool b0 = t > q0, b1 = t > q1, b2 = t > q2, b3 = t > q3;
    const float mean = (q0 + q1 + q2 + q3) * 0.25f;
    const auto corner = [t](float o, float k1, float k2) {
        const float p = (t - o) / (k1 - o), q = (t - o) / (k2 - o);
        return o + (t - o) * 0.5f / (p * q) * (p + q);
    };
    const auto pair = [t](float a0, float a1, float c0, float c1) {
        // a0 and a1 on one side, c0 beside a0 and c1 beside a1 on the other.
        const float g = (t - a0) / (c0 - a0), h = (t - a1) / (c1 - a1), s = g + h;
        if (s < 1) {
            const float m = (a0 + a1) * 0.5f;
            return (t - m) / s + m;
        }
        const float m = (c0 + c1) * 0.5f;
        return m + (t - m) / (2 - s);
    };
    float value = mean;
    const int below = b0 + b1 + b2 + b3;
    if (below == 0 || below == 4) {
        value = mean;
    } else if (b0 == b3 && b1 == b2) {
        value = b0 ? corner(q0, q2, q1) : corner(q1, q0, q3);  // The diagonal splits.
    } else if (below == 1 || below == 3) {
        const bool odd_below = below == 1;
        if (b3 == odd_below)
            value = corner(q3, q2, q1);
        else if (b2 == odd_below)
            value = corner(q2, q0, q3);
        else if (b1 == odd_below)
            value = corner(q1, q0, q3);
        else
            value = corner(q0, q2, q1);
    } else if (b0 == b2) {
        value = pair(q0, q2, q1, q3);
    } else {
        value = pair(q0, q1, q2, q3);
    }
    return std::isfinite(value) ? value : mean;
}

Mesh* Fluid::EnterCameraPass(Camera& camera) {
    if (no_surfs == 0) return nullptr;
    alpha_order = Alpha() ? EntityDistanceSquared(camera) : 0;
    return this;
}

Fluid::CacheCell* Fluid::Cell(int axis, int a, int b) {
    if (a < 0 || b < 0 || a >= kCells || b >= kCells) return nullptr;
    const std::size_t index =
        ((static_cast<std::size_t>(axis) * kLevels + static_cast<std::size_t>(level_)) * kCells +
         static_cast<std::size_t>(a)) *
            kCells +
        static_cast<std::size_t>(b);
    return &caches_[index];
}

bool Fluid::SameSide(const std::array<float, 8>& corners) const {
    const bool below = threshold > corners[0];
    for (int corner = 1; corner < 8; ++corner) {
        if ((threshold > corners[corner]) != below) return false;
    }
    return true;
}

bool Fluid::RefinedAt(float x, float y, float z, float u) const {
    const float distance = std::abs(x - cx_) + std::abs(y - cy_) + std::abs(z - cz_);
    return RefinedFor(u, distance) && Divisible(x, y, z, u);
}

namespace {

/// The lower-face points that a cube takes from the caches, and the upper-face ones that it leaves
/// there in the same cells: cache axis, the two cell offsets, the point read, the point written.
struct CachedPoint {
    int axis;
    int da, db;
    std::array<int, 3> read, written;
};
constexpr std::array<CachedPoint, 12> kCachedPoints = {{
    {1, 0, 0, {1, 0, 1}, {1, 2, 1}},
    {1, 1, 0, {2, 0, 1}, {2, 2, 1}},
    {1, 0, 1, {1, 0, 2}, {1, 2, 2}},
    {1, 1, 1, {1, 0, 0}, {1, 2, 0}},
    {2, 0, 0, {1, 1, 0}, {1, 1, 2}},
    {2, 1, 0, {2, 1, 0}, {2, 1, 2}},
    {2, 0, 1, {1, 2, 0}, {1, 2, 2}},
    {2, 1, 1, {0, 1, 0}, {0, 1, 2}},
    {0, 0, 0, {0, 1, 1}, {2, 1, 1}},
    {0, 1, 0, {0, 2, 1}, {2, 2, 1}},
    {0, 0, 1, {0, 1, 2}, {2, 1, 2}},
    {0, 1, 1, {0, 0, 1}, {2, 0, 1}},
}};

/// The cells of a cache: y by x then z, z by x then y, x by y then z.
std::array<int, 2> CellOf(int axis, int i, int j, int k) {
    switch (axis) {
        case 0: return {j, k};
        case 1: return {i, k};
        default: return {i, j};
    }
}

}  // namespace

float Fluid::Field(float x, float y, float z) const {
    if (sampled_field_ == BlobFieldFunction || sampled_field_ == FieldArrayFieldFunction) {
        return sampled_field_(x, y, z);
    }
    return Callout::Run(sampled_field_, x, y, z);
}

void Fluid::ReadLowerFaces(Points& p, float x, float y, float z, float u, int i, int j, int k) {
    const std::array<float, 3> center{x, y, z};
    for (const CachedPoint& point : kCachedPoints) {
        const auto [a, b] = CellOf(point.axis, i, j, k);
        const CacheCell* const cell = Cell(point.axis, a + point.da, b + point.db);
        // Only what the cube just before along the axis wrote in this render.
        const float expected = center[point.axis] - 2 * u;
        if (cell && cell->stamp == stamp_ &&
            std::abs(cell->writer - expected) <= kWriterTolerance * u) {
            At(p, point.read) = cell->value;
            continue;
        }
        const auto [ox, oy, oz] = point.read;
        At(p, point.read) =
            Field(x + static_cast<float>(ox - 1) * u, y + static_cast<float>(oy - 1) * u,
                  z + static_cast<float>(oz - 1) * u);
    }
}

void Fluid::WriteUpperFaces(const Points& p, float x, float y, float z, int i, int j, int k) {
    const std::array<float, 3> center{x, y, z};
    for (const CachedPoint& point : kCachedPoints) {
        const auto [a, b] = CellOf(point.axis, i, j, k);
        if (CacheCell* const cell = Cell(point.axis, a + point.da, b + point.db)) {
            *cell = {At(p, point.written), center[point.axis], stamp_};
        }
    }
}

void Fluid::RepairCracks(Points& p, float x, float y, float z, float u) const {
    // The neighbours' distances to the camera, summed from their three axes' terms as `RefinedAt`
    // sums them: term[axis][s] for the neighbour offset by (s - 1) 2u along that axis.
    const std::array<float, 3> center{x, y, z}, eye{cx_, cy_, cz_};
    std::array<std::array<float, 3>, 3> term;
    for (int axis = 0; axis < 3; ++axis) {
        for (int s = 0; s < 3; ++s) {
            const float at = center[axis] + static_cast<float>(s - 1) * 2 * u;
            term[axis][s] = std::abs(at - eye[axis]);
        }
    }
    const auto neighbour_is_leaf = [&](const std::array<int, 3>& at) {
        const float distance = term[0][at[0]] + term[1][at[1]] + term[2][at[2]];
        const auto coordinate = [&](int axis) {
            return center[axis] + static_cast<float>(at[axis] - 1) * 2 * u;
        };
        return !RefinedFor(u, distance) ||
               !Divisible(coordinate(0), coordinate(1), coordinate(2), u);
    };
    // Faces: z-, z+, x-, x+, y-, y+; each with its first and second axis.
    struct FaceAxes {
        int normal, side, first, second;
    };
    constexpr std::array<FaceAxes, 6> kFaces = {
        {{2, 0, 0, 1}, {2, 2, 0, 1}, {0, 0, 1, 2}, {0, 2, 1, 2}, {1, 0, 0, 2}, {1, 2, 0, 2}}};
    for (const FaceAxes& face : kFaces) {
        std::array<int, 3> at{1, 1, 1};
        at[face.normal] = face.side;
        if (!neighbour_is_leaf(at)) continue;
        const auto point = [&](int a, int b) -> float& {
            at[face.first] = a;
            at[face.second] = b;
            return At(p, at);
        };
        const float q0 = point(0, 0), q1 = point(2, 0), q2 = point(0, 2), q3 = point(2, 2);
        point(1, 1) = FaceValue(q0, q1, q2, q3);
        point(1, 0) = Mean(q0, q1);
        point(1, 2) = Mean(q2, q3);
        point(0, 1) = Mean(q0, q2);
        point(2, 1) = Mean(q1, q3);
    }
    for (int along = 0; along < 3; ++along) {
        const int a1 = (along + 1) % 3, a2 = (along + 2) % 3;
        for (int s1 = 0; s1 <= 2; s1 += 2) {
            for (int s2 = 0; s2 <= 2; s2 += 2) {
                std::array<int, 3> at{1, 1, 1};
                at[a1] = s1;
                at[a2] = s2;
                if (!neighbour_is_leaf(at)) continue;
                at[along] = 0;
                const float low = At(p, at);
                at[along] = 2;
                const float high = At(p, at);
                at[along] = 1;
                At(p, at) = Mean(low, high);
            }
        }
    }
}

void Fluid::Polygonise(float x, float y, float z, float u, const std::array<float, 8>& c) {
    const bool leaf = level_ >= kLevels || !RefinedAt(x, y, z, u);
    // Most leaves lie wholly on one side of the threshold and hold no surface, seen or not.
    if (leaf && SameSide(c)) return;
    const Camera& camera = *Global3D::camera_in_use;
    for (const Camera::Plane& plane : camera.frustum) {
        const double reach = -static_cast<double>(u) * kCornerReach;
        if (reach >= plane[0] * x + plane[1] * y - plane[2] * z + plane[3]) return;
    }
    if (leaf) {
        PolygoniseCell(x - u, y - u, z - u, x + u, y + u, z + u, c);
        return;
    }
    const auto cell_of = [&](float coordinate, float camera_coordinate) {
        const double at =
            static_cast<double>((coordinate - camera_coordinate) / u) + cache_offset[level_] + 0.5;
        return at >= 0 && at < kCells ? static_cast<int>(at) : -kCells;
    };
    const int i = cell_of(x, cx_), j = cell_of(y, cy_), k = cell_of(z, cz_);

    Points p;
    for (int corner = 0; corner < 8; ++corner) {
        // Bit n of the corner picks the low or the high end of axis n.
        const auto end = [corner](int axis) { return std::size_t{2} * ((corner >> axis) & 1); };
        p[end(0)][end(1)][end(2)] = c[corner];
    }
    ReadLowerFaces(p, x, y, z, u, i, j, k);
    p[1][1][1] = Field(x, y, z);
    p[2][1][1] = Field(x + u, y, z);
    p[1][2][1] = Field(x, y + u, z);
    p[2][2][1] = Field(x + u, y + u, z);
    p[1][1][2] = Field(x, y, z + u);
    p[2][1][2] = Field(x + u, y, z + u);
    p[1][2][2] = Field(x, y + u, z + u);
    RepairCracks(p, x, y, z, u);
    WriteUpperFaces(p, x, y, z, i, j, k);

    ++level_;
    const float half = u / 2;
    for (int child = 0; child < 8; ++child) {
        const int dx = child & 1, dy = (child >> 1) & 1, dz = (child >> 2) & 1;
        std::array<float, 8> corners;
        for (int corner = 0; corner < 8; ++corner) {
            corners[corner] =
                p[dx + (corner & 1)][dy + ((corner >> 1) & 1)][dz + ((corner >> 2) & 1)];
        }
        Polygonise(x + (dx ? half : -half), y + (dy ? half : -half), z + (dz ? half : -half), half,
                   corners);
    }
    --level_;
}

void Fluid::AddVertex(float x, float y, float z) {
    Surface& surface = *surf_list.front();
    surface.vert_coords.insert(surface.vert_coords.end(), {x, y, -z});
}

void Fluid::PolygoniseCell(float x0, float y0, float z0, float x1, float y1, float z1,
                           const std::array<float, 8>& c) {
    const CubeTables& tables = CubeTables::Get();
    // Table vertex k, as a cube corner.
    const std::array<float, 8> value{c[6], c[7], c[3], c[2], c[4], c[5], c[1], c[0]};
    int config = 0;
    for (int v = 0; v < 8; ++v) config |= threshold > value[v] ? 1 << v : 0;
    const int crossed = tables.edges[config];
    if (crossed == 0) return;
    const std::array<Vector, 8> where{Vector{x0, y1, z1}, Vector{x1, y1, z1}, Vector{x1, y1, z0},
                                      Vector{x0, y1, z0}, Vector{x0, y0, z1}, Vector{x1, y0, z1},
                                      Vector{x1, y0, z0}, Vector{x0, y0, z0}};
    std::array<Vector, 12> points;
    for (int edge = 0; edge < 12; ++edge) {
        if (!(crossed >> edge & 1)) continue;
        const auto [a, b] = CubeTables::kEdgeEnds[edge];
        float f = (threshold - value[a]) / (value[b] - value[a]);
        if (!std::isfinite(f)) f = 0.5f;
        points[edge] = where[a] + (where[b] - where[a]) * f;
    }
    Surface& surface = *surf_list.front();
    const auto& row = tables.triangles[config];
    for (int n = 0; row[n] >= 0; n += 3) {
        const Vector& p1 = points[row[n]];
        const Vector& p2 = points[row[n + 1]];
        const Vector& p3 = points[row[n + 2]];
        for (const Vector* point : {&p1, &p2, &p3}) AddVertex(point->x, point->y, point->z);
        if (flat_) {
            const Vector normal = (p2 - p1).Cross(p3 - p2);
            for (int k = 0; k < 3; ++k) {
                surface.vert_norm.insert(surface.vert_norm.end(), {-normal.x, -normal.y, normal.z});
            }
        } else {
            for (const Vector* point : {&p1, &p2, &p3}) {
                const auto [x, y, z] = *point;
                const float nx = Field(x - 1, y, z) - Field(x + 1, y, z);
                const float ny = Field(x, y - 1, z) - Field(x, y + 1, z);
                const float nz = Field(x, y, z + 1) - Field(x, y, z - 1);
                surface.vert_norm.insert(surface.vert_norm.end(), {nx, ny, nz});
            }
        }
        surface.no_verts += 3;
    }
}

void Fluid::Render() {
    // The field function may free this fluid, also when it is drawn by itself.
    const Callout::WorldBusy busy;
    Camera* const camera = Global3D::camera_in_use;
    if (!camera || surf_list.empty() || !field_function) return;
    // The field of this whole render, whatever a caller's function sets while it runs.
    sampled_field_ = field_function;
    cx_ = camera->EntityX(1);
    cy_ = camera->EntityY(1);
    cz_ = camera->EntityZ(1);

    Surface& surface = *surf_list.front();
    surface.vert_coords.clear();
    surface.vert_norm.clear();
    surface.vert_col.clear();
    surface.tris.clear();
    surface.no_verts = 0;
    surface.no_tris = 0;

    current_field_array = nullptr;
    if (field_mode == 2) {
        if (engine::FieldArray* const grid = field_array) {
            grid->mat = mat.Inverse().value_or(Matrix{});
            current_field_array = grid;
        }
    } else {
        SampleBlobs(blob_list);
    }
    level_ = 0;
    if (++stamp_ == 0) {
        for (CacheCell& cell : caches_) cell.stamp = 0;
        stamp_ = 1;
    }
    flat_ = Has(brush.fx, Fx::kFlatShaded);
    Polygonise(cx_, cy_, cz_, camera->range_far, {});
    surface.no_tris = surface.no_verts / 3;
    current_field_array = nullptr;
    if (surface.no_verts == 0) return;

    const DrawScope scope;
    MaterialDescription material;
    material.reflectance = {{brush.red, brush.green, brush.blue, brush.alpha}, brush.shine, true};
    material.blending.mode = BlendModeOf(brush.blend);
    material.SetBlendingAndDepth(Alpha() != 0, order);
    material.fx = brush.fx & (Bits(Fx::kFullBright) | Bits(Fx::kNoFog) | Bits(Fx::kTwoSided));
    material.shader = surface.ShaderMat;
    BrushLayers layers;
    if (!material.shader) {
        const std::span<TextureLayer> collected = layers.Collect(brush, brush);
        for (TextureLayer& layer : collected) {
            if (layer.name == 0) continue;
            if (layer.sampling && layer.sampling->filter == TextureLayer::Filter::kNearest) {
                layer.sampling->filter = TextureLayer::Filter::kLinear;
            }
            // The fluid has no coordinates of its own.
            if (layer.generation == TextureLayer::Generation::kNone) {
                layer.generation = TextureLayer::Generation::kObjectLinear;
            }
            layer.second_set = false;
            layer.LimitToBasicBlends();
        }
        material.layers = collected;
    }

    GeometryView geometry;
    geometry.vertex_count = surface.no_verts;
    geometry.positions = VertexStream::InMemory(surface.vert_coords.data(), 3);
    geometry.normals = VertexStream::InMemory(surface.vert_norm.data(), 3);
    geometry.count = surface.no_verts;
    Draw(material, geometry, Matrix{});
}

}  // namespace lumora::engine

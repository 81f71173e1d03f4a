#include "engine/special/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/collision/tree/tree_query.h"
#include "engine/core/io/file.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shader/shader.h"
#include "engine/special/grey_image.h"
#include "engine/special/grid_bounds.h"

namespace lumora::engine {
namespace {

/// Refinement goes on while the threshold exceeds the squared distance times this.
constexpr double kDistanceFactor = 3e-9;
constexpr int kFallbackSize = 128;
constexpr int kTerrainHeightScale = 30;
/// A terrain refines to this many levels, and one more for each `kCellsPerLevel` of its size.
constexpr int kFewestLevels = 10;
constexpr int kCellsPerLevel = 100;
/// The split of a triangle weighs the eye's height against the heights within this many of its
/// long edges around the long edge's midpoint. That square holds the squares of the finer
/// midpoints on its triangle's legs and those of its neighbour's (0.5 + 1.3 < 1.3 × √2), so a
/// triangle splits no later than its neighbour across the long edge must.
constexpr float kHeightReach = 1.3f;

/// How far outside a triangle, relative to its size, a point still counts as on its edge.
constexpr float kEdgeSlack = 1e-5f;

/// Which side of the line from `a` to `b` the point lies on, in the grid's xz plane.
float Side(float ax, float az, float bx, float bz, float px, float pz) {
    return (bx - ax) * (pz - az) - (bz - az) * (px - ax);
}

}  // namespace

// ---- Creation ----

Terrain* Terrain::CreateTerrain(int size, Entity* parent) {
    if (!GridSideFits(size)) return nullptr;
    Terrain* const terrain = store.Make<Terrain>();
    terrain->ShaderMat = Global3D::ambient_shader;
    terrain->FillThresholds(size);
    terrain->Register(parent, /*in_entity_list=*/true);
    if (size > 0) terrain->FlatGrid(size);
    return terrain;
}

Terrain* Terrain::LoadTerrain(const std::string& file, Entity* parent) {
    const GreyImage image = LoadGrey(file, /*pixels_per_cell=*/1);
    if (!image.pixels) {
        Terrain* const terrain = CreateTerrain(kFallbackSize, parent);
        terrain->UpdateNormals();
        return terrain;
    }
    const int w = image.width;
    Terrain* const terrain = CreateTerrain(w, parent);
    const auto pixel = [&](int row, int column) {
        // Rows that the image lacks repeat its last one.
        const int clamped = std::min(row, image.height - 1);
        return static_cast<float>(image.pixels.get()[clamped * w + column] * (1.0 / 255));
    };
    // The extra row w repeats row w - 1, whatever the image holds below it.
    for (int x = 0; x <= w; ++x) {
        for (int z = 0; z < w; ++z) terrain->HeightMap[x * w + z] = pixel(std::min(x, w - 1), z);
    }
    terrain->HeightMap[w * w + w] = pixel(w - 1, w - 1);
    terrain->HeightsChanged();
    terrain->UpdateNormals();
    return terrain;
}

void Terrain::Register(Entity* parent, bool in_entity_list) {
    EnterScene("", parent);
    if (!in_entity_list) entity_list.Remove(*this);
    terrain_list.Append(*this);
}

void Terrain::FillThresholds(int grid_size) {
    grid_size = std::max(grid_size, 0);
    level2dzsize.fill(0);
    const int count = LevelCount(grid_size);
    const int base = static_cast<int>(2000 / Roam_Detail);
    const double scale = grid_size / 256.0;
    for (int level = 0; level <= count; ++level) {
        level2dzsize[level] = static_cast<float>(
            scale * scale / (static_cast<double>(base) * std::ldexp(1.0, level)));
    }
}

void Terrain::FlatGrid(int grid_size) {
    vsize = kTerrainHeightScale;
    size = static_cast<float>(grid_size);
    const std::size_t points = static_cast<std::size_t>(grid_size + 1) * (grid_size + 1);
    HeightMap.assign(points, 0);
    HeightsChanged();
    NormalsMap.assign(3 * points, 0);
    for (std::size_t point = 0; point < points; ++point)
        NormalsMap[3 * point + 1] = 2 * vsize / size;
}

Entity* Terrain::Duplicate() {
    Terrain* const copy = store.Make<Terrain>();
    CopyGridInto(*copy);
    return copy;
}

void Terrain::CopyGridInto(Terrain& copy) const {
    copy.size = size;
    copy.vsize = vsize;
    copy.ShaderMat = ShaderMat.get();
    copy.level2dzsize = level2dzsize;
    copy.HeightMap = HeightMap;
    copy.HeightsChanged();
    copy.NormalsMap = NormalsMap;
    copy.brush = brush;
}

void Terrain::FinishCopy(const Entity& /*source*/, const Copies& /*descendants*/) {
    terrain_list.Append(*this);
}

// ---- The grid ----

int Terrain::GridIndex(float x, float z) const {
    const int last = static_cast<int>(size);
    const int column = std::clamp(static_cast<int>(x), 0, last);
    const int row = std::clamp(static_cast<int>(z), 0, last);
    return column * last + row;
}

void Terrain::ModifyTerrain(int x, int z, float height) {
    const float gx = static_cast<float>(x), gz = static_cast<float>(z);
    if (!HasGrid() || x < 0 || z < 0 || gx > size || gz > size) return;
    HeightMap[GridIndex(gx, gz)] = height;
    if (!heights_changed_) height_bounds_.Refresh(HeightMap, x, z);
}

void Terrain::RefreshBounds() {
    const auto side = static_cast<std::size_t>(size);
    const bool fits = HasGrid() && HeightMap.size() >= (side + 1) * (side + 1);
    const int side_now = fits ? static_cast<int>(side) : 0;
    if (!heights_changed_ && height_bounds_.side() == side_now) return;
    height_bounds_.Build(HeightMap, side_now);
    heights_changed_ = false;
}

float Terrain::TerrainHeight(int x, int z) const {
    const float gx = static_cast<float>(x), gz = static_cast<float>(z);
    if (!HasGrid() || x < 0 || z < 0 || gx > size || gz > size) return 0;
    return HeightAt(gx, gz);
}

float Terrain::TerrainX(float x, float y, float z) const {
    return TFormPoint(x, y, z, nullptr, this).x;
}

float Terrain::TerrainZ(float x, float y, float z) const {
    return TFormPoint(x, y, z, nullptr, this).z;
}

/// Follows the refinement down to the finest triangle that holds a point, and gives the height of
/// its plane there.
struct Terrain::PointWalk {
    float x = 0, z = 0;
    float height = 0;
    bool found = false;

    bool Reaches(const Corner& p, const Corner& q, const Corner& r) const {
        // Inside or on the edge of a triangle wound either way, with room for rounding: of two
        // triangles that both take a point on their edge, the first one answers.
        const float a = Side(p.x, p.z, q.x, q.z, x, z), b = Side(q.x, q.z, r.x, r.z, x, z),
                    c = Side(r.x, r.z, p.x, p.z, x, z);
        const float slack = kEdgeSlack * std::abs(a + b + c);
        return !found && ((a >= -slack && b >= -slack && c >= -slack) ||
                          (a <= slack && b <= slack && c <= slack));
    }
    /// Near the point, drawing and queries refine as far as the thresholds allow.
    static bool Splits(int /*depth*/, const Corner& /*p*/, const Corner& /*r*/,
                       const Corner& /*m*/) {
        return true;
    }
    void Output(const Corner& p, const Corner& q, const Corner& r) {
        found = true;
        const float area = Side(p.x, p.z, q.x, q.z, r.x, r.z);
        if (area == 0) {
            height = p.y;
            return;
        }
        const float wp = Side(q.x, q.z, r.x, r.z, x, z) / area;
        const float wq = Side(r.x, r.z, p.x, p.z, x, z) / area;
        height = wp * p.y + wq * q.y + (1 - wp - wq) * r.y;
    }
};

float Terrain::TerrainY(float x, float y, float z) const {
    if (!HasGrid()) return 0;
    const Vector local = TFormPoint(x, y, z, nullptr, this);
    if (!std::isfinite(local.x) || !std::isfinite(local.z)) return 0;
    PointWalk walk{std::clamp(local.x, 0.0f, size), std::clamp(-local.z, 0.0f, size)};
    Refine(walk);
    return walk.height;
}

int Terrain::LevelCount(int grid_size) {
    return std::min(std::max(grid_size, 0) / kCellsPerLevel + kFewestLevels, kMaxDepth);
}

void Terrain::SetRoamDetail(float detail) {
    if (detail >= kMinDetail && detail <= kMaxDetail) Roam_Detail = detail;
}

int Terrain::TerrainDetail(float detail) {
    SetRoamDetail(detail);
    FillThresholds(static_cast<int>(size));
    return LevelCount(static_cast<int>(size));
}

void Terrain::TerrainScaleTexCoords(float u, float v, int layer) {
    (layer != 0 ? tex_scale1 : tex_scale0) = {u, v};
}

void Terrain::UpdateNormals() {
    if (!HasGrid()) return;
    const int s = static_cast<int>(size);
    const float up = 2 * vsize / size;
    const auto h = [&](int x, int z) { return HeightMap[x * s + z]; };
    for (int x = 0; x <= s; ++x) {
        for (int z = 0; z <= s; ++z) {
            float* const normal = &NormalsMap[std::size_t{3} * (x * s + z)];
            const bool inside = x >= 1 && x <= s - 1 && z >= 1 && z <= s - 1;
            if (inside) {
                normal[0] = h(x - 1, z) - h(x + 1, z);
                normal[2] = h(x, z - 1) - h(x, z + 1);
            } else if (x == s || z == s || x == 0 || z == 0) {
                // (x, s) shares its slot with (x + 1, 0); both lie on the edge.
                normal[0] = normal[2] = 0;
            }
            normal[1] = up;
        }
    }
}

// ---- Shared by the terrain family ----

float Terrain::LargestWorldScale() const {
    const Vector scale = WorldScale();
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Vector Terrain::EyeOf(const Vector& world) const {
    return FlipZ(TFormPoint(world.x, world.y, world.z, nullptr, this));
}

bool Terrain::SphereInView(const Camera& camera, const Vector& local, float radius) const {
    const Vector world = mat.TransformPoint(local);
    return std::ranges::none_of(camera.frustum, [&](const Camera::Plane& plane) {
        const auto& [a, b, c, d] = plane;
        return a * world.x + b * world.y + c * world.z + d <= -radius;
    });
}

bool Terrain::SphereNearQuery(const TreeQuery& query, const Vector& local, float radius) const {
    const Vector& direction = query.line.direction;
    const float a = direction.Dot(direction);
    if (a == 0) return false;
    const Vector w = query.line.origin - FlipZ(mat.TransformPoint(local));
    const float reach = radius + std::abs(query.radius);
    const float b = 2 * direction.Dot(w);
    const float c = w.Dot(w) - reach * reach;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    // Wholly before the start or beyond the end of the segment.
    return (-b + root) / (2 * a) >= 0 && (-b - root) / (2 * a) <= 1;
}

// ---- Drawing ----

Mesh* Terrain::EnterCameraPass(Camera& camera) {
    eyepoint = &camera;
    UpdateTerrain();
    return nullptr;
}

template <class Walk>
void Terrain::Refine(Walk& walk) const {
    const Corner a = GridCorner(0, size), b = GridCorner(size, size), e = GridCorner(size, 0),
                 f = GridCorner(0, 0);
    RefineTriangle(0, a, b, e, walk);
    RefineTriangle(0, e, f, a, walk);
}

template <class Walk>
void Terrain::RefineTriangle(int depth, const Corner& p, const Corner& q, const Corner& r,
                             Walk& walk) const {
    if (!walk.Reaches(p, q, r)) return;
    // A level whose threshold is 0 is never split.
    if (depth < kMaxDepth && level2dzsize[depth] > 0) {
        Corner m{(p.x + r.x) * 0.5f, 0, (p.z + r.z) * 0.5f};
        m.y = vsize * HeightAt(m.x, m.z);
        if (walk.Splits(depth, p, r, m)) {
            RefineTriangle(depth + 1, q, m, p, walk);
            RefineTriangle(depth + 1, r, m, q, walk);
            return;
        }
    }
    walk.Output(p, q, r);
}

Terrain::Bound Terrain::BoundOf(const Corner& p, const Corner& q, const Corner& r) const {
    const float x0 = std::min({p.x, q.x, r.x}), x1 = std::max({p.x, q.x, r.x});
    const float z0 = std::min({p.z, q.z, r.z}), z1 = std::max({p.z, q.z, r.z});
    // Every finer corner takes its height from a grid point under the triangle.
    const HeightPyramid::Range range = height_bounds_.Under(x0, z0, x1, z1);
    const float y0 = std::min(vsize * range.low, vsize * range.high);
    const float y1 = std::max(vsize * range.low, vsize * range.high);
    const Vector half{(x1 - x0) / 2, (y1 - y0) / 2, (z1 - z0) / 2};
    // The corners of the box lie on the sphere; a little more keeps them inside it after rounding.
    constexpr float kMargin = 1.0001f;
    return {{x0 + half.x, y0 + half.y, z0 + half.z}, half.Length() * max_scale * kMargin};
}

bool Terrain::SplitsFor(const Vector& eye, int depth, const Corner& p, const Corner& r,
                        const Corner& m) const {
    // Across the grid the distance is the midpoint's own: the thresholds of every detail from 4 up
    // reach more than 1.21 long edges, so the midpoint of the neighbour across the long edge, half
    // a long edge away, lies within the reach of the next coarser level.
    // The eye's height counts from the heights around the midpoint rather than from the
    // midpoint's own, which may differ from its neighbours' by the whole height of the terrain.
    const double threshold = level2dzsize[depth];
    const float dx = m.x - eye.x, dz = m.z - eye.z;
    const float across = dx * dx + dz * dz;
    if (!(threshold > static_cast<double>(across) * kDistanceFactor)) return false;
    const float reach = kHeightReach * std::hypot(r.x - p.x, r.z - p.z);
    const HeightPyramid::Range range =
        height_bounds_.Under(m.x - reach, m.z - reach, m.x + reach, m.z + reach);
    const float low = std::min(vsize * range.low, vsize * range.high);
    const float high = std::max(vsize * range.low, vsize * range.high);
    const float dy = eye.y - std::clamp(eye.y, low, high);
    return threshold > static_cast<double>(across + dy * dy) * kDistanceFactor;
}

/// Refines for an eye, keeps the triangles whose bounds `keeps` passes and gives them to `give`.
template <class Keeps, class Give>
struct Terrain::EyeWalk {
    // A constructor of its own, from which the walk's types are deduced.
    EyeWalk(const Terrain& of, const Vector& from, Keeps kept, Give given)
        : terrain(of), eye(from), keeps(std::move(kept)), give(std::move(given)) {}

    const Terrain& terrain;
    Vector eye;
    Keeps keeps;
    Give give;

    bool Reaches(const Corner& p, const Corner& q, const Corner& r) const {
        const Bound bound = terrain.BoundOf(p, q, r);
        return keeps(bound.centre, bound.radius);
    }
    bool Splits(int depth, const Corner& p, const Corner& r, const Corner& m) const {
        return terrain.SplitsFor(eye, depth, p, r, m);
    }
    void Output(const Corner& p, const Corner& q, const Corner& r) { give(p, q, r); }
};

void Terrain::UpdateTerrain() {
    vertices.clear();
    tex_coords1.clear();
    triangleindex = vertexindex = 0;
    Camera* const camera = eyepoint;
    if (!camera || !HasGrid()) return;

    const Vector eye = EyeOf(camera->WorldPosition());
    eye_x = eye.x, eye_y = eye.y, eye_z = eye.z;
    max_scale = LargestWorldScale();
    RefreshBounds();

    EyeWalk walk{
        *this, eye,
        [&](const Vector& centre, float radius) { return SphereInView(*camera, centre, radius); },
        [this](const Corner& p, const Corner& q, const Corner& r) { OutputTriangle(p, q, r); }};
    Refine(walk);
    DrawVertices(/*anisotropy=*/true, /*second_set=*/true);
}

void Terrain::OutputTriangle(const Corner& p, const Corner& q, const Corner& r) {
    for (const Corner* corner : {&p, &q, &r}) {
        const float* const normal = &NormalsMap[std::size_t{3} * GridIndex(corner->x, corner->z)];
        vertices.insert(vertices.end(),
                        {corner->x, corner->y, corner->z, normal[0], normal[1], normal[2],
                         corner->x / tex_scale0[0], corner->z / tex_scale0[1]});
        tex_coords1.insert(tex_coords1.end(),
                           {corner->x / tex_scale1[0], corner->z / tex_scale1[1]});
    }
    ++triangleindex;
    vertexindex += 3;
}

// ---- Collisions ----

const MeshCollider* Terrain::CollisionTree(const TreeQuery& query) {
    // Every query builds the tree near it, also one that tests the terrain as a sphere or box: an
    // octree shows its meshes near the query there.
    TreeCheck(query);
    return query.wants_polygons ? col_tree.get() : nullptr;
}

void Terrain::TreeCheck(const TreeQuery& query) {
    tree_info.Clear();
    triangleindex = 0;
    if (HasGrid()) {
        const Vector eye = EyeOf(query.line.origin);
        eye_x = eye.x, eye_y = eye.y, eye_z = eye.z;
        max_scale = LargestWorldScale();
        RefreshBounds();
        // The triangles that the query's swept sphere can reach.
        EyeWalk walk{*this, eye,
                     [&](const Vector& centre, float radius) {
                         return SphereNearQuery(query, centre, radius);
                     },
                     [this](const Corner& p, const Corner& q, const Corner& r) {
                         const auto base = static_cast<std::uint32_t>(tree_info.vertices.size());
                         for (const Corner* corner : {&p, &q, &r}) {
                             tree_info.AddVertex(corner->x, corner->y, -corner->z);
                         }
                         tree_info.AddTriangle(triangleindex++, base + 2, base + 1, base, 0);
                     }};
        Refine(walk);
    }
    col_tree->Rebuild(tree_info);
}

}  // namespace lumora::engine

#include "engine/special/terrain.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

template <class Point>
float SquaredDistance(const Point& a, const Point& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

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
    for (int x = 0; x <= w; ++x) {
        for (int z = 0; z < w; ++z) terrain->HeightMap[x * w + z] = pixel(x, z);
    }
    terrain->HeightMap[w * w + w] = pixel(w, w - 1);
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

float Terrain::TerrainY(float x, float y, float z) const {
    if (!HasGrid()) return 0;
    const Vector local = TFormPoint(x, y, z, nullptr, this);
    if (!std::isfinite(local.x) || !std::isfinite(local.z)) return 0;
    const float px = std::clamp(local.x, 0.0f, size);
    const float pz = std::clamp(-local.z, 0.0f, size);

    // Walk down the same tree of triangles that drawing refines, to the one of a grid cell.
    Corner p{0, 0, size}, q{size, 0, size}, r{size, 0, 0};
    if (px + pz < size) p = {size, 0, 0}, q = {0, 0, 0}, r = {0, 0, size};
    for (int depth = 0; depth < 2 * kMaxDepth && SquaredDistance(p, q) > 1.0001f; ++depth) {
        const Corner m{(p.x + r.x) / 2, 0, (p.z + r.z) / 2};
        const bool p_side =
            Side(q.x, q.z, m.x, m.z, p.x, p.z) * Side(q.x, q.z, m.x, m.z, px, pz) >= 0;
        const Corner old_p = p, old_q = q, old_r = r;
        if (p_side) {
            p = old_q, q = m, r = old_p;
        } else {
            p = old_r, q = m, r = old_q;
        }
    }
    const Corner a = GridCorner(p.x, p.z), b = GridCorner(q.x, q.z), c = GridCorner(r.x, r.z);
    const float area = Side(a.x, a.z, b.x, b.z, c.x, c.z);
    if (area == 0) return a.y;
    const float wa = Side(b.x, b.z, c.x, c.z, px, pz) / area;
    const float wb = Side(c.x, c.z, a.x, a.z, px, pz) / area;
    return wa * a.y + wb * b.y + (1 - wa - wb) * c.y;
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

bool Terrain::Splits(int depth, const Corner& m) const {
    const float dx = m.x - eye_x, dy = m.y - eye_y, dz = m.z - eye_z;
    const float squared = dx * dx + dz * dz + dy * dy;
    return level2dzsize[depth] > static_cast<double>(squared) * kDistanceFactor;
}

void Terrain::UpdateTerrain() {
    vertices.clear();
    tex_coords1.clear();
    triangleindex = vertexindex = 0;
    Camera* const camera = eyepoint;
    if (!camera || !HasGrid()) return;

    const Vector eye = EyeOf(camera->WorldPosition());
    eye_x = eye.x, eye_y = eye.y, eye_z = eye.z;
    max_scale = LargestWorldScale();

    const Corner a = GridCorner(0, size), b = GridCorner(size, size), e = GridCorner(size, 0),
                 f = GridCorner(0, 0);
    SplitTriangle(0, a, b, e, *camera);
    SplitTriangle(0, e, f, a, *camera);
    DrawVertices(/*anisotropy=*/true, /*second_set=*/true);
}

void Terrain::SplitTriangle(int depth, const Corner& p, const Corner& q, const Corner& r,
                            const Camera& camera) {
    if (depth >= kMaxDepth) return OutputTriangle(p, q, r);
    Corner m{(p.x + r.x) * 0.5f, 0, (p.z + r.z) * 0.5f};
    m.y = vsize * HeightAt(m.x, m.z);
    const float radius =
        std::sqrt(std::max({SquaredDistance(p, m), SquaredDistance(q, m), SquaredDistance(r, m)})) *
        max_scale;
    if (!SphereInView(camera, {m.x, m.y, m.z}, radius)) return;
    if (!Splits(depth, m)) return OutputTriangle(p, q, r);
    SplitTriangle(depth + 1, q, m, p, camera);
    SplitTriangle(depth + 1, r, m, q, camera);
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
        const Corner a = GridCorner(0, size), b = GridCorner(size, size), e = GridCorner(size, 0),
                     f = GridCorner(0, 0);
        CollectCollisionTriangles(0, a, b, e, query);
        CollectCollisionTriangles(0, e, f, a, query);
    }
    col_tree->Rebuild(tree_info);
}

void Terrain::CollectCollisionTriangles(int depth, const Corner& p, const Corner& q,
                                        const Corner& r, const TreeQuery& query) {
    if (depth < kMaxDepth) {
        Corner m{(p.x + r.x) * 0.5f, 0, (p.z + r.z) * 0.5f};
        m.y = vsize * HeightAt(m.x, m.z);
        const float radius = std::sqrt(std::max({SquaredDistance(p, m), SquaredDistance(q, m),
                                                 SquaredDistance(r, m)})) *
                             max_scale;
        if (!SphereNearQuery(query, {m.x, m.y, m.z}, radius)) return;
        if (Splits(depth, m)) {
            CollectCollisionTriangles(depth + 1, q, m, p, query);
            CollectCollisionTriangles(depth + 1, r, m, q, query);
            return;
        }
    }
    const auto base = static_cast<std::uint32_t>(tree_info.vertices.size());
    for (const Corner* corner : {&p, &q, &r}) tree_info.AddVertex(corner->x, corner->y, -corner->z);
    tree_info.AddTriangle(triangleindex++, base + 2, base + 1, base, 0);
}

}  // namespace lumora::engine

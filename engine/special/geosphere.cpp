#include "engine/special/geosphere.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/collision/tree/tree_query.h"
#include "engine/core/io/file.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shader/shader.h"
#include "engine/special/grey_image.h"
#include "engine/special/grid_bounds.h"

namespace lumora::engine {
namespace {

constexpr double kLog2E = 1.4426950408889634;
constexpr double kInversePi = 0.3183098861837907;
constexpr double kPi = 3.141592653589793;
constexpr int kFallbackGridSize = 256;
constexpr int kImageNormalUp = 256;

/// Squared distances below which a face of each depth splits, per unit of grid size.
constexpr std::array<double, 20> kSplitDistances = {1.7e6, 8e5,  4e4,  1e4,   5e3,   1e3,    200,
                                                    10,    1,    0.1,  0.005, 0.001, 0.0005, 0.0002,
                                                    1e-4,  5e-5, 2e-5, 1e-5,  5e-6,  2e-6};

/// Where a grid point lies on the unit sphere, by the unfolding of the octahedron.
Vector UnitDirection(float gx, float gz, float hsize) {
    if (hsize <= 0) return {0, 1, 0};
    const float a = (gx - hsize) / hsize, b = (gz - hsize) / hsize;
    const float up = 1 - std::abs(a) - std::abs(b);
    Vector direction{a, up, b};
    if (up < 0) {
        direction.x = std::copysign(1 - std::abs(b), a);
        direction.z = std::copysign(1 - std::abs(a), b);
    }
    const float length = std::sqrt(direction.Dot(direction));
    return length > 0 ? direction / length : Vector{0, 1, 0};
}

float AsFloat(int value) { return static_cast<float>(value); }
float Squared(float value) { return value * value; }

}  // namespace

// ---- Creation ----

Geosphere* Geosphere::CreateGeosphere(int grid_size, Entity* parent) {
    grid_size = std::max(grid_size, 0);
    if (!GridSideFits(grid_size / 2)) return nullptr;
    Geosphere* const sphere = store.Make<Geosphere>();
    sphere->ShaderMat = Global3D::ambient_shader;
    if (grid_size > 0) {
        const int levels = static_cast<int>(std::log(grid_size) * kLog2E - 3);
        for (int level = 0; level <= std::min(levels, kMaxDepth - 1); ++level) {
            sphere->level2dzsize[level] = static_cast<float>(grid_size * kSplitDistances[level]);
        }
    }
    sphere->Register(parent, /*in_entity_list=*/false);
    if (grid_size / 2 > 0) {
        sphere->vsize = kDefaultHeightScale;
        // The grid's points lie at whole numbers, so both sizes are whole.
        const int half = grid_size / 2, quarter = grid_size / 4;
        sphere->size = static_cast<float>(half);
        sphere->hsize = static_cast<float>(quarter);
        const std::size_t points = static_cast<std::size_t>(half + 1) * (half + 1);
        sphere->HeightMap.assign(points, 0);
        sphere->NormalsMap.assign(kRecordFloats * points, 0);
        sphere->FillTexCoords();
    }
    return sphere;
}

void Geosphere::FillTexCoords() {
    const int side = static_cast<int>(size);
    // Until a height map says otherwise, each point faces straight out.
    for (int x = 0; x <= side; ++x) {
        for (int z = 0; z <= side; ++z) {
            const float gx = static_cast<float>(x), gz = static_cast<float>(z);
            const Vector out = UnitDirection(gx, gz, hsize);
            float* const record = &NormalsMap[std::size_t{kRecordFloats} * RecordIndex(gx, gz)];
            record[0] = out.x, record[1] = out.y, record[2] = out.z;
        }
    }

    const float log = std::log(static_cast<float>(hsize));
    const int levels = hsize >= 1 ? static_cast<int>(log * kLog2E) : 0;
    const std::array<Face, 8> faces = Faces();
    const auto subdivide = [&](auto& self, int level, const Point& p, const Point& q,
                               const Point& r) -> void {
        if (level < 1) {
            for (const Point* point : {&r, &q, &p}) {
                const Vector& unit = point->position;
                float* const record =
                    &NormalsMap[std::size_t{kRecordFloats} * RecordIndex(point->gx, point->gz)];
                record[3] = static_cast<float>(
                    (std::atan2(static_cast<double>(unit.z), -static_cast<double>(unit.x)) *
                         kInversePi -
                     1) *
                    0.5 * size);
                record[4] = static_cast<float>(std::asin(std::clamp(unit.y, -1.0f, 1.0f)) *
                                               kInversePi * size);
            }
            return;
        }
        const auto onto_sphere = [](Point point) {
            const float length = std::sqrt(point.position.Dot(point.position));
            if (length > 0) point.position = point.position / length;
            return point;
        };
        const Point qr = onto_sphere(Midpoint(q, r)), pr = onto_sphere(Midpoint(p, r)),
                    pq = onto_sphere(Midpoint(p, q));
        self(self, level - 1, r, pr, qr);
        self(self, level - 1, q, qr, pq);
        self(self, level - 1, p, pq, pr);
        self(self, level - 1, pr, pq, qr);
    };
    for (Face face : faces) {
        for (Point* point : {&face.p, &face.q, &face.r}) {
            const float length = std::sqrt(point->position.Dot(point->position));
            if (length > 0) point->position = point->position / length;
        }
        subdivide(subdivide, levels, face.p, face.q, face.r);
    }
}

Geosphere* Geosphere::LoadGeosphere(const std::string& file, Entity* parent) {
    // The grid takes half the image's width.
    const GreyImage image = LoadGrey(file, /*pixels_per_cell=*/2);
    if (!image.pixels) return CreateGeosphere(kFallbackGridSize, parent);

    const int w = image.width, h = image.height;
    const unsigned char* const grey = image.pixels.get();
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    // Slopes by linear pixel index; where the image gives none they are flat.
    std::vector<std::array<std::int16_t, 2>> slopes(static_cast<std::size_t>(w + 1) * (h + 1));
    for (int row = 1; row <= h - 2; ++row) {
        for (int column = 1; column <= w; ++column) {
            const auto at = [&](int r, int c) {
                const std::size_t index = static_cast<std::size_t>(r) * w + c;
                return index < pixels ? int{grey[index]} : 0;
            };
            slopes[static_cast<std::size_t>(row) * w + column] = {
                static_cast<std::int16_t>(at(row, column - 1) - at(row, column + 1)),
                static_cast<std::int16_t>(at(row - 1, column) - at(row + 1, column))};
        }
    }

    Geosphere* const sphere = CreateGeosphere(w, parent);
    if (!sphere->HasGrid()) return sphere;
    const int side = static_cast<int>(sphere->size);
    for (int x = 0; x <= side; ++x) {
        for (int z = 0; z < side; ++z) {
            const int slot = x * side + z;
            float* const record = &sphere->NormalsMap[std::size_t{kRecordFloats} * slot];
            // The latitude counts down from the north pole.
            const float from_north = sphere->size / 2 - record[4];
            // Slot 0 holds the south pole's height, whatever its record says.
            const int row =
                slot == 0 ? h - 1
                          : std::clamp(
                                static_cast<int>(from_north * static_cast<float>(h) / sphere->size),
                                0, h - 1);
            const int column = ((static_cast<int>(2 * record[3]) % w) + w) % w;
            const std::size_t p = static_cast<std::size_t>(row) * w + column;
            sphere->HeightMap[slot] = static_cast<float>(grey[p] * (1.0 / 255));
            if (x == side) continue;

            const auto [dx, dz] = slopes[p];
            const float nx = dx, ny = kImageNormalUp, nz = dz;
            const double b = (record[3] - sphere->hsize) * (-kPi) / sphere->size * 2;
            const double a = from_north * kPi / sphere->size;
            record[0] = static_cast<float>(-std::cos(b) * std::sin(a) * ny -
                                           std::sin(a) * std::sin(b) * nx);
            record[1] = static_cast<float>(std::cos(a) * ny + nz);
            record[2] = static_cast<float>(-std::sin(a) * std::sin(b) * ny +
                                           std::cos(b) * std::sin(a) * nx);
        }
    }
    return sphere;
}

Entity* Geosphere::Duplicate() {
    Geosphere* const copy = store.Make<Geosphere>();
    CopyGridInto(*copy);
    copy->hsize = hsize;
    return copy;
}

// ---- The grid ----

int Geosphere::RecordIndex(float gx, float gz) const {
    const int last = static_cast<int>(size);
    const int x = std::clamp(static_cast<int>(gx), 0, last);
    const int z = std::clamp(static_cast<int>(gz), 0, last);
    return x * last + z;
}

float Geosphere::RadiusAt(float gx, float gz) const {
    return (HeightMap[RecordIndex(gx, gz)] * vsize + 1) * size;
}

namespace {

/// A place on the folded grid, as column and row offsets from the grid's centre.
struct GridOffset {
    int g = 0, h = 0;
};

/// Folds a point of the first quarter of the longitude-latitude map (column d below k) onto the
/// grid. k is a quarter of the map's width, f half of it, e the row, and s stretches the row
/// towards the octahedron's edge.
GridOffset FoldFirstQuarter(float k, float f, float d, float e, float s, int x) {
    GridOffset at;
    if (e <= k) {
        at.h = static_cast<int>(e / (s * (k - e) + e) * k);
        at.g = static_cast<int>(static_cast<float>(x * at.h) / k);
    } else {
        at.h = static_cast<int>((e - f) / (s * (e - k) + (f - e)) * k + f);
        at.g = static_cast<int>(AsFloat(at.h) - k + (f - AsFloat(at.h)) * d / k);
    }
    at.h -= at.g;
    return at;
}

/// Folds a point of the other three quarters onto the grid, each quarter by its own symmetry.
GridOffset FoldOtherQuarters(float k, float f, float d, float e, float s) {
    const bool north = e <= k;
    const int m = static_cast<int>((e - f) / (s * (e - k) + (f - e)) * k + f);
    const int n = static_cast<int>(e / (s * (k - e) + e) * k);
    GridOffset at;
    if (d < f) {
        const int west = static_cast<int>(f - d);
        if (north) {
            at.g = static_cast<int>(static_cast<float>(n * west) / k), at.h = at.g - n;
        } else {
            at.g = static_cast<int>((f - AsFloat(m)) * AsFloat(west) / k + (AsFloat(m) - k)),
            at.h = at.g - m;
        }
    } else if (d < 3 * k) {
        const int east = static_cast<int>(d - f);
        if (north) {
            at.g = static_cast<int>(static_cast<float>(-east * n) / k), at.h = -n - at.g;
        } else {
            at.g = static_cast<int>(k - AsFloat(m) + AsFloat(east) * (AsFloat(m) - f) / k),
            at.h = -m - at.g;
        }
    } else {
        const int rest = static_cast<int>(4 * k - d);
        if (north) {
            at.g = static_cast<int>(static_cast<float>(-rest * n) / k), at.h = n + at.g;
        } else {
            at.g = static_cast<int>(AsFloat(rest) * (AsFloat(m) - f) / k + (k - AsFloat(m))),
            at.h = m + at.g;
        }
    }
    return at;
}

}  // namespace

void Geosphere::ModifyGeosphere(int x, int z, float height) {
    const int ki = static_cast<int>(hsize);
    if (!HasGrid() || ki < 1 || x < 0 || x >= 4 * ki || z < 0 || z > 2 * ki) return;
    const float k = hsize, f = 2 * k, d = static_cast<float>(x), e = static_cast<float>(z);
    const int a = x % ki;
    const float s = std::sqrt(static_cast<float>(a * a) + Squared(k - static_cast<float>(a))) / k;
    // These folds, truncations and all, are what place a map position on the grid; they are not
    // the inverse of `UnitDirection`, and a tidier formula would move a map's heights.
    const GridOffset at =
        d < k ? FoldFirstQuarter(k, f, d, e, s, x) : FoldOtherQuarters(k, f, d, e, s);
    const int grid_x = static_cast<int>(AsFloat(at.h) + k);
    int grid_z = static_cast<int>(AsFloat(at.g) + k);
    if (grid_x < 0 || grid_z < 0 || AsFloat(grid_x) > size || AsFloat(grid_z) > size) return;
    // That slot belongs to a point beside +Z; the -Z corner keeps its height at (hsize, 1).
    if (grid_x == ki && grid_z == 0) grid_z = 1;
    HeightMap[RecordIndex(static_cast<float>(grid_x), static_cast<float>(grid_z))] = height;
}

int Geosphere::TerrainDetail(float detail) {
    SetRoamDetail(detail);
    return 0;
}

// ---- Refinement ----

Geosphere::Point Geosphere::Midpoint(const Point& a, const Point& b) {
    return {(a.position + b.position) * 0.5f, (a.gx + b.gx) * 0.5f, (a.gz + b.gz) * 0.5f};
}

float Geosphere::ReachFrom(const Vector& centre, const Point& p, const Point& q, const Point& r) {
    return std::sqrt(
        std::max({(p.position - centre).SquaredLength(), (q.position - centre).SquaredLength(),
                  (r.position - centre).SquaredLength()}));
}

void Geosphere::Lift(Point& point) const {
    const float length = std::sqrt(point.position.Dot(point.position));
    if (length > 0) point.position = point.position * (RadiusAt(point.gx, point.gz) / length);
}

std::array<Geosphere::Face, 8> Geosphere::Faces() const {
    const auto radius = [&](float gx, float gz) { return HasGrid() ? RadiusAt(gx, gz) : size; };
    const float side = size, half = hsize;
    const Point north{{0, radius(half, half), 0}, half, half};
    const Point east{{radius(side, half), 0, 0}, side, half};
    const Point front{{0, 0, radius(half, side)}, half, side};
    const Point west{{-radius(0, half), 0, 0}, 0, half};
    const Point back{{0, 0, -radius(half, 1)}, half, 1};
    const float south = -radius(0, 0);
    const Point south1{{0, south, 0}, side, side}, south2{{0, south, 0}, 0, side},
        south3{{0, south, 0}, 0, 1}, south4{{0, south, 0}, side, 1};
    return {{{north, east, front},
             {north, front, west},
             {north, west, back},
             {north, back, east},
             {front, east, south1},
             {west, front, south2},
             {back, west, south3},
             {east, back, south4}}};
}

void Geosphere::SetEye(const Vector& world) {
    const Vector eye = EyeOf(world);
    eye_x = eye.x, eye_y = eye.y, eye_z = eye.z;
    max_scale = LargestWorldScale();
}

void Geosphere::UpdateTerrain() {
    vertices.clear();
    tex_coords1.clear();
    triangleindex = vertexindex = 0;
    Camera* const camera = eyepoint;
    if (!camera || !HasGrid()) return;
    SetEye(camera->WorldPosition());
    for (const Face& face : Faces()) SplitTriangle(0, face.p, face.q, face.r, *camera);
    DrawVertices(/*anisotropy=*/false, /*second_set=*/false);
}

void Geosphere::SplitTriangle(int depth, const Point& p, const Point& q, const Point& r,
                              const Camera& camera) {
    if (depth < kMaxDepth) {
        const Vector centre = (p.position + q.position + r.position) / 3;
        const float radius = ReachFrom(centre, p, q, r) * max_scale;
        if (!SphereInView(camera, centre, radius)) return;

        Point qr = Midpoint(q, r), pr = Midpoint(p, r), pq = Midpoint(p, q);
        const Vector eye{eye_x, eye_y, eye_z};
        const float threshold = level2dzsize[depth];
        const float to_qr = (qr.position - eye).SquaredLength(),
                    to_pr = (pr.position - eye).SquaredLength(),
                    to_pq = (pq.position - eye).SquaredLength();
        if (threshold > std::min({to_qr, to_pr, to_pq})) {
            // A midpoint farther away stays on the straight edge of its coarser neighbour.
            if (to_qr < threshold) Lift(qr);
            if (to_pr < threshold) Lift(pr);
            if (to_pq < threshold) Lift(pq);
            SplitTriangle(depth + 1, r, pr, qr, camera);
            SplitTriangle(depth + 1, q, qr, pq, camera);
            SplitTriangle(depth + 1, p, pq, pr, camera);
            SplitTriangle(depth + 1, pr, pq, qr, camera);
            return;
        }
    }
    for (const Point* point : {&r, &q, &p}) {
        const float* const record =
            &NormalsMap[std::size_t{kRecordFloats} * RecordIndex(point->gx, point->gz)];
        vertices.insert(vertices.end(), {point->position.x, point->position.y, point->position.z,
                                         record[0], record[1], record[2], record[3], record[4]});
    }
    ++triangleindex;
    vertexindex += 3;
}

// ---- Collisions ----

void Geosphere::TreeCheck(const TreeQuery& query) {
    tree_info.Clear();
    triangleindex = 0;
    if (HasGrid()) {
        SetEye(query.line.origin);
        for (const Face& face : Faces())
            CollectCollisionTriangles(0, face.p, face.q, face.r, query);
    }
    col_tree->Rebuild(tree_info);
}

void Geosphere::CollectCollisionTriangles(int depth, const Point& p, const Point& q, const Point& r,
                                          const TreeQuery& query) {
    if (depth < kMaxDepth) {
        const Vector centre = (p.position + q.position + r.position) / 3;
        const float radius = ReachFrom(centre, p, q, r) * max_scale;
        if (!SphereNearQuery(query, centre, radius)) return;
        if (level2dzsize[depth] > (centre - Vector{eye_x, eye_y, eye_z}).SquaredLength()) {
            Point qr = Midpoint(q, r), pr = Midpoint(p, r), pq = Midpoint(p, q);
            Lift(qr), Lift(pr), Lift(pq);
            CollectCollisionTriangles(depth + 1, r, pr, qr, query);
            CollectCollisionTriangles(depth + 1, q, qr, pq, query);
            CollectCollisionTriangles(depth + 1, p, pq, pr, query);
            CollectCollisionTriangles(depth + 1, pr, pq, qr, query);
            return;
        }
    }
    const auto base = static_cast<std::uint32_t>(tree_info.vertices.size());
    for (const Point* point : {&r, &q, &p}) {
        tree_info.AddVertex(point->position.x, point->position.y, -point->position.z);
    }
    tree_info.AddTriangle(triangleindex++, base + 2, base + 1, base, 0);
}

}  // namespace lumora::engine

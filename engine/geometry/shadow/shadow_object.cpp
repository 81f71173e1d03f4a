#include "engine/geometry/shadow/shadow_object.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/full_screen_quad.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr double kColorScale = 1 / 255.0;
/// Pushes the volumes a little back, so that a face does not shadow itself.
constexpr float kVolumeOffset = 4;
/// The most vertices that one triangle adds to a volume: three sides, two caps.
constexpr int kVerticesPerTriangle = 3 * 4 + 3 + 3;
constexpr GLuint kAllBits = ~0u;
/// The shadow's test compares the lower 24 bits.
constexpr GLuint kShadowTestBits = 0xFFFFFF;

/// What the volume mesh looks like, should anyone draw it: see-through red, full bright, both
/// sides.
constexpr float kVolumeAlpha = 0.2f;
constexpr int kVolumeFx = Bits(Fx::kFullBright, Fx::kTwoSided);

void DrawVolumes() {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0, kVolumeOffset);
    for (ShadowObject* caster : ShadowObject::shadow_list) {
        if (caster->Render == 1 && caster->ShadowMesh) caster->ShadowMesh->UpdateShadow();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void CountVolumes(GLenum operation, GLenum face) {
    glStencilOp(GL_KEEP, operation, GL_KEEP);
    glCullFace(face);
    DrawVolumes();
}

/// The next surface of `mesh`, from `index` on (counted from 1), with room for `vertices` more.
/// Surfaces past the first are made when first needed and kept for later rebuilds.
Surface& SurfaceWithRoom(Mesh& mesh, int& index, int vertices) {
    Surface* surface = mesh.GetSurface(index);
    while (!surface->HasRoomFor(vertices)) {
        ++index;
        surface = mesh.GetSurface(index);
        if (!surface) surface = mesh.CreateSurface();
    }
    return *surface;
}

/// Stored so that 0 and -0 give the same key.
std::uint32_t KeyBits(float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); }

using PointBits = std::array<std::uint32_t, 3>;

PointBits BitsOf(const Vector& point) {
    return {KeyBits(point.x), KeyBits(point.y), KeyBits(point.z)};
}

/// A record's corners, read from the points they name.
class Corners {
public:
    explicit Corners(const std::vector<Vector>& points) : points_(points) {}

    const Vector& At(const ShadowTriangle& record, int corner) const {
        return points_[static_cast<std::size_t>(record.corner[corner])];
    }
    const Vector& EdgeFrom(const ShadowTriangle& record, int edge) const {
        return At(record, edge);
    }
    const Vector& EdgeTo(const ShadowTriangle& record, int edge) const {
        return At(record, (edge + 1) % 3);
    }

private:
    const std::vector<Vector>& points_;
};

/// For each point, the first point at the same place, told by its bits with 0 and -0 alike.
/// Edges join only where corners are exactly equal, never merely near, so grouping the points by
/// their bits loses no pair that comparing every point with every other would link.
std::vector<int> FirstAtSamePlace(const std::vector<Vector>& points) {
    // An open table at most half full.
    const int slot_bits = std::max(static_cast<int>(std::bit_width(2 * points.size())), 1);
    const std::size_t last_slot = (std::size_t{1} << slot_bits) - 1;
    std::vector<int> slots(last_slot + 1, -1);
    std::vector<int> first(points.size());
    for (std::size_t point = 0; point < points.size(); ++point) {
        const PointBits bits = BitsOf(points[point]);
        std::uint64_t hash = 0;
        // 2^64 divided by the golden ratio spreads neighbouring inputs over the whole range.
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
        for (const std::uint32_t each : bits) hash = (hash + each) * kSpread;
        std::size_t slot = hash >> (64 - slot_bits);
        while (slots[slot] >= 0 && BitsOf(points[static_cast<std::size_t>(slots[slot])]) != bits) {
            slot = (slot + 1) & last_slot;
        }
        if (slots[slot] < 0) slots[slot] = static_cast<int>(point);
        first[point] = slots[slot];
    }
    return first;
}

/// The edges of a caster's records, grouped by their two ends, whichever way they run. Edge e of
/// record r is entry 3r + e. An end is a place rather than a point, so that the corners of
/// records that do not share their vertices meet too.
class EdgeGroups {
public:
    EdgeGroups(const std::vector<ShadowTriangle>& records, const std::vector<Vector>& points)
        : records_(records), place_(FirstAtSamePlace(points)) {
        // A counting sort by the lower end, which keeps the entries of an end in entry order: an
        // edge links to the first free edge that fits, so the order decides which of several
        // edges on one place link, and it must be the order of a search over all pairs. A
        // mesh's neighbouring triangles mostly have neighbouring vertices, so the search that
        // follows stays within a small part of the entries at a time.
        const std::size_t edges = 3 * records.size();
        high_.reserve(edges);
        starts_.assign(points.size() + 1, 0);
        for (std::size_t entry = 0; entry < edges; ++entry) {
            const EdgeEnds ends = Ends(entry);
            high_.push_back(ends.high);
            ++starts_[ends.low + 1];
        }
        std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        entries_.resize(edges);
        for (std::size_t entry = 0; entry < edges; ++entry) {
            entries_[starts_[Ends(entry).low]++] = static_cast<int>(entry);
        }
        // Each start has moved on to the next end's; move them back.
        std::copy_backward(starts_.begin(), starts_.end() - 1, starts_.end());
        starts_.front() = 0;
    }

    /// Calls `visit` with every other entry of the same two ends as `entry`, in entry order.
    template <typename Visit>
    void ForEachOther(int entry, Visit visit) const {
        const EdgeEnds ends = Ends(static_cast<std::size_t>(entry));
        for (std::uint32_t at = starts_[ends.low]; at < starts_[ends.low + 1]; ++at) {
            const int other = entries_[at];
            if (other != entry && high_[static_cast<std::size_t>(other)] == ends.high) visit(other);
        }
    }

private:
    /// Points, as numbered in `place_`.
    struct EdgeEnds {
        std::uint32_t low, high;
    };

    EdgeEnds Ends(std::size_t entry) const {
        const ShadowTriangle& record = records_[entry / 3];
        const auto edge = static_cast<int>(entry % 3);
        const auto from = static_cast<std::uint32_t>(place_[record.corner[edge]]);
        const auto to = static_cast<std::uint32_t>(place_[record.corner[(edge + 1) % 3]]);
        return {std::min(from, to), std::max(from, to)};
    }

    const std::vector<ShadowTriangle>& records_;
    /// By point: the first point at the same place.
    std::vector<int> place_;
    /// By entry: the higher of its two ends. The lower one is read from the record when needed.
    std::vector<std::uint32_t> high_;
    /// Where the entries of each lower end begin in `entries_`, and where the last ones end.
    std::vector<std::uint32_t> starts_;
    /// By lower end, and within one in entry order.
    std::vector<int> entries_;
};

/// The entries of records after `a` that share an edge with a free edge of `record` (record `a`),
/// once each and in entry order.
void GatherLaterEntries(const EdgeGroups& groups, const ShadowTriangle& record, int a,
                        std::vector<int>& candidates) {
    candidates.clear();
    for (int edge = 0; edge < 3; ++edge) {
        if (record.nb_index[edge] != ShadowTriangle::kNone) continue;
        groups.ForEachOther(3 * a + edge, [&](int entry) {
            if (entry / 3 > a) candidates.push_back(entry);
        });
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
}

/// Links the edge of `entry`, if free, to the first free edge of record `a` that runs the other
/// way.
void LinkAcross(std::vector<ShadowTriangle>& records, const Corners& at, int a, int entry) {
    ShadowTriangle& first = records[a];
    ShadowTriangle& second = records[entry / 3];
    const int m = entry % 3;
    if (second.nb_index[m] != ShadowTriangle::kNone) return;
    for (int k = 0; k < 3; ++k) {
        if (first.nb_index[k] == ShadowTriangle::kNone &&
            at.EdgeFrom(first, k) == at.EdgeTo(second, m) &&
            at.EdgeTo(first, k) == at.EdgeFrom(second, m)) {
            first.nb_index[k] = entry / 3;
            second.nb_index[m] = a;
            return;
        }
    }
}

}  // namespace

// ---- Life ----

ShadowObject* ShadowObject::CreateShadow(Mesh& mesh, int static_volume) {
    Mesh* const volume = Mesh::CreateMesh();
    Global3D::root_ent->child_list.Remove(*volume);  // No camera pass reaches it.
    volume->EntityBlend(0);
    volume->EntityAlpha(kVolumeAlpha);
    volume->EntityColor(255, 0, 0);
    volume->EntityFX(kVolumeFx);
    volume->CreateSurface();

    ShadowObject* const caster = store.Make();
    caster->ShadowMesh = volume;
    caster->Parent = &mesh;
    caster->Static = static_cast<std::uint8_t>(static_volume);
    shadow_list.Append(*caster);
    caster->Init();
    return caster;
}

ShadowObject::~ShadowObject() {
    if (Mesh* const volume = ShadowMesh) volume->FreeEntity();
}

void ShadowObject::FreeShadow() {
    store.Free(*this);
    DropOrphans();
    if (shadow_list.empty()) Global3D::Shadows_enabled = 0;
}

void ShadowObject::RemoveShadowfromMesh(const Mesh& mesh) {
    ShadowObject* const caster =
        shadow_list.FindIf([&](const ShadowObject& each) { return each.Parent == &mesh; });
    if (caster) shadow_list.Remove(*caster);
}

void ShadowObject::DropOrphans() {
    for (ShadowObject* caster : shadow_list) {
        if (!caster->Parent || !caster->ShadowMesh) shadow_list.Remove(*caster);
    }
}

Registry<ShadowObject>& ShadowObject::Casters() {
    DropOrphans();
    return shadow_list;
}

Surface* ShadowObject::ShadowVolume() const {
    return ShadowMesh ? ShadowMesh->GetSurface(1) : nullptr;
}

void ShadowObject::ShadowColor(int red, int green, int blue, int alpha) {
    ShadowRed = static_cast<float>(red * kColorScale);
    ShadowGreen = static_cast<float>(green * kColorScale);
    ShadowBlue = static_cast<float>(blue * kColorScale);
    ShadowAlpha = static_cast<float>(alpha * kColorScale);
}

// ---- The triangles ----

void ShadowObject::Init() {
    triangles.clear();
    points.clear();
    surface_starts.clear();
    world.clear();
    lit.clear();
    if (Mesh* const mesh = Parent) {
        const auto surfaces = mesh->EditableSurfaces();
        std::size_t records = 0;
        std::size_t vertices = 1;  // And the origin.
        for (const auto& surface : surfaces) {
            records += static_cast<std::size_t>(surface->StoredTriangles());
            vertices += static_cast<std::size_t>(surface->StoredVertices());
        }
        triangles.reserve(records);
        points.reserve(vertices);
        surface_starts.reserve(surfaces.size());
        for (const auto& surface : surfaces) {
            surface_starts.push_back(static_cast<int>(points.size()));
            for (int vertex = 0; vertex < surface->StoredVertices(); ++vertex) {
                points.push_back(surface->Position(vertex));
            }
        }
        const int origin = static_cast<int>(vertices) - 1;
        points.emplace_back();
        for (std::size_t index = 0; index < surfaces.size(); ++index) {
            const Surface& surface = *surfaces[index];
            const int start = surface_starts[index];
            const int stored = surface.StoredVertices();
            for (int tri = 0; tri < surface.StoredTriangles(); ++tri) {
                ShadowTriangle& record = triangles.emplace_back();
                for (int corner = 0; corner < 3; ++corner) {
                    const int vertex = surface.TriangleVertex(tri, corner);
                    record.corner[corner] = vertex < stored ? start + vertex : origin;
                }
            }
        }
    }
    cnt_tris = CountRecords() - 1;
    FindNeighbours();
    InitShadow();
}

void ShadowObject::FindNeighbours() {
    // Links are made as a search over all pairs of records would make them: for each record a,
    // the later records b in order, and for each free edge of b the first free edge of a that runs
    // the other way. Only the entries that share an edge with a are visited.
    const Corners at(points);
    const EdgeGroups groups(triangles, points);
    std::vector<int> candidates;
    for (int a = 0; a < CountRecords(); ++a) {
        GatherLaterEntries(groups, triangles[a], a, candidates);
        for (const int entry : candidates) LinkAcross(triangles, at, a, entry);
    }
}

void ShadowObject::InitShadow() {
    if (Global3D::Shadows_enabled != 0) return;
    Global3D::Shadows_enabled = 1;
    ShadowInit();
}

void ShadowObject::UpdateAnim() {
    Mesh* const mesh = Parent;
    if (!mesh) return;
    const std::size_t posed =
        std::min({mesh->surf_list.size(), mesh->anim_surf_list.size(), surface_starts.size()});
    for (std::size_t index = 0; index < posed; ++index) {
        const Surface& pose = *mesh->anim_surf_list[index];
        // The copy keeps the vertex count it was made with.
        const auto start = static_cast<std::size_t>(surface_starts[index]);
        const std::size_t end = index + 1 < surface_starts.size()
                                    ? static_cast<std::size_t>(surface_starts[index + 1])
                                    : points.size() - 1;
        for (std::size_t at = start; at < end; ++at) {
            points[at] = pose.Position(static_cast<int>(at - start));
        }
    }
}

// ---- The volume ----

void ShadowObject::UpdateCaster() {
    if (Static == 1 && VCreated == 1) return;
    Mesh* const mesh = Parent;
    Mesh* const volume = ShadowMesh;
    if (!mesh || !volume || volume->surf_list.empty()) return;
    VCreated = 1;
    for (const auto& surface : volume->surf_list) surface->ClearSurface();
    if (mesh->anim != 0) UpdateAnim();

    const Vector light{light_x, light_y, light_z};
    world.resize(points.size());
    for (std::size_t at = 0; at < points.size(); ++at) {
        world[at] = mesh->mat.TransformVec(points[at], true);
    }
    lit.resize(triangles.size());
    const Corners corners(world);
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const ShadowTriangle& record = triangles[index];
        const Vector& w0 = corners.At(record, 0);
        const Vector& w1 = corners.At(record, 1);
        const Vector& w2 = corners.At(record, 2);
        lit[index] = (w1 - w0).Cross(w2 - w1).Dot(light - w0) > 0 ? 1 : 0;
    }
    // The volume is made in the parent's own space and drawn with the parent's matrix. Its near
    // caps are then the very triangles that the camera pass drew, at the very same depths, and the
    // depth offset keeps them behind the surface however thin the triangles are: made from world
    // corners, they would be rounded otherwise, and on a sliver the two could part by more than
    // the offset. A static volume keeps the matrix it was made with.
    if (const std::optional<Matrix> to_own = mesh->mat.Inverse()) {
        volume->mat = mesh->mat;
        ExtrudeVolume(points, to_own->TransformVec(light, true));
    } else {
        volume->mat.LoadIdentity();
        ExtrudeVolume(world, light);
    }
    volume->reset_bounds = 1;
    volume->GetBounds();
}

void ShadowObject::ExtrudeVolume(const std::vector<Vector>& at, const Vector& light) {
    Mesh& volume = *ShadowMesh;
    const Corners corners(at);
    int surface_index = 1;
    for (std::size_t index = 0; index < triangles.size(); ++index) {
        if (lit[index] != 0) continue;
        const ShadowTriangle& record = triangles[index];
        const std::array<Vector, 3> w{corners.At(record, 0), corners.At(record, 1),
                                      corners.At(record, 2)};
        std::array<Vector, 3> far;
        for (int corner = 0; corner < 3; ++corner) {
            far[corner] = w[corner] + (w[corner] - light) * VolumeLength;
        }
        Surface& surface = SurfaceWithRoom(volume, surface_index, kVerticesPerTriangle);
        const auto add = [&surface](const Vector& at) {
            return surface.AddVertex(at.x, at.y, at.z);
        };

        for (int edge = 0; edge < 3; ++edge) {
            const int across = record.nb_index[edge];
            if (across != ShadowTriangle::kNone && lit[static_cast<std::size_t>(across)] != 1) {
                continue;
            }
            // The third edge is given from corner 0, and so turned the other way round.
            const bool last = edge == 2;
            const int near_from = last ? 0 : edge;
            const int near_to = last ? 2 : edge + 1;
            const int n1 = add(w[near_from]);
            const int n2 = add(w[near_to]);
            const int f1 = add(far[near_from]);
            const int f2 = add(far[near_to]);
            if (last) {
                surface.AddTriangle(n1, f2, f1);
                surface.AddTriangle(n1, n2, f2);
            } else {
                surface.AddTriangle(n1, f1, f2);
                surface.AddTriangle(n1, f2, n2);
            }
        }
        if (top_caps != 0) {
            const int first = add(w[0]);
            add(w[1]);
            add(w[2]);
            surface.AddTriangle(first, first + 1, first + 2);
        }
        if (parallel == 0) {
            const int first = add(far[0]);
            add(far[1]);
            add(far[2]);
            surface.AddTriangle(first, first + 2, first + 1);
        }
    }
}

// ---- The pass ----

void ShadowObject::ShadowInit() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    midStencilVal = (bits - 1) ^ 2;
    glClearStencil(midStencilVal);
}

void ShadowObject::Prepare(const Light& light, const Camera& camera) {
    Render = 0;
    Mesh* const mesh = Parent;
    if (!mesh) return;
    const float light_distance = light.EntityDistance(*mesh);
    if (mesh->hide != 0 || !(light_distance < 1 / light.Range)) return;
    VolumeLength = (camera.range_far - mesh->EntityDistance(camera)) /
                   (std::abs(mesh->cull_radius) + light_distance);
    // Beyond the far plane the volume would point at the light.
    if (!std::isfinite(VolumeLength) || VolumeLength <= 0) return;
    UpdateCaster();
    Render = 1;
}

void ShadowObject::Update(Camera& camera) {
    DropOrphans();
    const std::uint8_t clears_color = camera.cls_color;
    const std::uint8_t clears_depth = camera.cls_zbuffer;
    for (const Light* light : Light::light_list) {
        if (light->hide == 1 || light->cast_shadow == 0) continue;
        const Vector at = light->WorldPosition() * static_cast<float>(parallel + 1);
        light_x = at.x;
        light_y = at.y;
        light_z = at.z;
        camera.CameraClsMode(0, 0);
        camera.Update();
        const DrawScope scope(DrawScope::Nesting::kFresh);
        for (ShadowObject* caster : shadow_list) caster->Prepare(*light, camera);
        ShadowRenderWorldZFail();
    }
    camera.cls_color = clears_color;
    camera.cls_zbuffer = clears_depth;
}

void ShadowObject::ShadowRenderWorldZFail() {
    DropOrphans();
    const DrawScope scope;
    glEnable(GL_STENCIL_TEST);
    glClearStencil(midStencilVal);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, midStencilVal, kAllBits);

    CountVolumes(GL_INCR_WRAP, GL_BACK);
    CountVolumes(GL_DECR_WRAP, GL_FRONT);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glStencilFunc(GL_NOTEQUAL, midStencilVal, kShadowTestBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_DEPTH_TEST);
    state_cache::Forget();
    state_cache::SetBlending({.enabled = true, .mode = Bits(Blend::kAlpha)});
    DrawFullScreenQuad({.color = {ShadowRed, ShadowGreen, ShadowBlue, ShadowAlpha}});
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
}

void ShadowObject::RenderVolume() {
    DropOrphans();
    const DrawScope scope;
    DrawVolumes();
}

}  // namespace lumora::engine

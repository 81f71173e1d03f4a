#include "engine/geometry/csg/csg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

/// A piece whose nearer ray hits closer than this touches a face of the other mesh.
constexpr float kTouching = 0.001f;

/// A face whose unit normal, dotted with a piece's, exceeds this lies in the piece's plane.
constexpr float kInPlane = 0.9999f;

Vector FaceNormal(const CSGFace& face) {
    return (face[1] - face[0]).Cross(face[2] - face[1]).Normalized();
}

/// The nearest face that a ray meets.
struct Hit {
    float distance = CSGRay::kNoHit;
    int face = -1;
};

/// The ray starts on a piece whose unit normal is `normal`. A face that it meets where it starts,
/// or just behind that, counts only when it lies in the piece's plane: one that runs across it
/// there is where the piece was cut off, and tells nothing of the side the piece lies on.
Hit NearestHit(const CSGRay& ray, std::span<const CSGFace> faces, const Vector& normal) {
    Hit nearest;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        const auto t = CSGRayTriangle(ray, faces[face]);
        if (!t || *t >= nearest.distance) continue;
        if (*t == 0 && std::abs(FaceNormal(faces[face]).Dot(normal)) <= kInPlane) continue;
        nearest = {*t, static_cast<int>(face)};
    }
    return nearest;
}

/// Whether a ray into the solid of a piece at `origin`, tilted from its normal towards `angle`
/// (in radians about the normal), first meets a face that it leaves the other mesh through.
bool TiltedRayLeaves(const Vector& origin, const Vector& normal, float angle,
                     std::span<const CSGFace> faces) {
    constexpr float kTilt = 0.3f;
    const Vector helper = std::abs(normal.x) < 0.6f ? Vector{1, 0, 0} : Vector{0, 1, 0};
    const Vector across = normal.Cross(helper).Normalized();
    const Vector up = normal.Cross(across);
    CSGRay ray;
    ray.origin = origin;
    ray.direction =
        (-normal + (across * std::cos(angle) + up * std::sin(angle)) * kTilt).Normalized();
    const float front = NearestHit(ray, faces, normal).distance;
    ray.opposite = true;
    return front > NearestHit(ray, faces, normal).distance;
}

/// Whether a piece lies inside the other mesh. The ray along the piece's normal tells, unless it
/// runs along a wall of the other mesh, as it does from a piece beside a hole bored across the
/// piece's face: then it meets the wall or passes it by rounding alone. So a ray tilted away from
/// the normal must agree with it, or else three rays tilted in three directions decide.
bool Inside(const Vector& origin, const Vector& normal, bool along_normal,
            std::span<const CSGFace> faces) {
    constexpr float kThird = 2.0943951f;
    if (TiltedRayLeaves(origin, normal, 0, faces) == along_normal) return along_normal;
    return TiltedRayLeaves(origin, normal, kThird, faces) &&
           TiltedRayLeaves(origin, normal, 2 * kThird, faces);
}

/// The tolerance in parts of the farthest corner's distance from the origin.
constexpr float kRelativeTolerance = 2e-6f;

bool LiesInPlane(const CSGTriangle& face, const CSGTriangle& plane, float tolerance) {
    if (face.normal.Dot(plane.normal) <= 0) return false;
    return std::ranges::all_of(face.corners, [&](const CSGCorner& corner) {
        return std::abs(plane.normal.Dot(corner.position) + plane.distance) < tolerance;
    });
}

Vector Centroid(const CSGCorners& corners) {
    double sum[3] = {};
    for (const CSGCorner& corner : corners) {
        for (int axis = 0; axis < 3; ++axis) sum[axis] += corner.position[axis];
    }
    const auto third = [&](int axis) { return static_cast<float>(sum[axis] * (1.0 / 3)); };
    return {third(0), third(1), third(2)};
}

void StopAnimation(Mesh& mesh) {
    mesh.anim = Bits(AnimKind::kNone);
    mesh.anim_render = 0;
    mesh.anim_mode = Bits(AnimMode::kStopped);
    mesh.anim_time = mesh.anim_speed = 0;
    mesh.anim_seq = mesh.anim_trans = 0;
    mesh.anim_dir = 1;
    mesh.anim_seqs_first = {0};
    mesh.anim_seqs_last = {0};
    mesh.no_seqs = 0;
    mesh.anim_update = 0;
    if (mesh.anim_list != 0) Entity::animate_list.Remove(mesh);
    mesh.anim_list = 0;
    mesh.anim_surf_list.clear();
    mesh.shared_anim_surf = Bits(Sharing::kOwn);
    mesh.baked_frames.reset();
    mesh.bones.clear();
}

}  // namespace

Mesh* CSG::MeshCSG(Mesh& a, Mesh& b, int method) {
    if (method != kSubtract && method != kUnion && method != kIntersect) return nullptr;
    const WorldCopy world_a = CSGWorldCopy(a);
    const WorldCopy world_b = CSGWorldCopy(b);
    const std::vector<CSGTriangle> whole_a = CSGCollect(world_a);
    const std::vector<CSGTriangle> whole_b = CSGCollect(world_b);
    // One tolerance for planes and points, grown with the solids: any fixed length would be too
    // coarse for small solids and finer than rounding for those far from the origin.
    const float tolerance = CSGTolerance(whole_a, whole_b);

    Mesh* const result = WorldResult(a);
    std::vector<Surface*> surfaces;
    for (const auto& surface : result->surf_list) surfaces.push_back(surface.get());
    std::vector<CSGTriangle> csg_tri_list = whole_a;
    SplitUntilSettled(csg_tri_list, CSGCutters(whole_b, tolerance), tolerance);
    CSGRebuild(csg_tri_list, world_b, method == kIntersect, false, *result, surfaces);

    // B's kept part waits in a mesh of its own, to be merged by brush.
    Mesh kept_b;
    surfaces.clear();
    for (const auto& surface : b.surf_list)
        surfaces.push_back(kept_b.CreateSurface(&surface->brush));
    csg_tri_list = whole_b;
    SplitUntilSettled(csg_tri_list, CSGCutters(whole_a, tolerance), tolerance);
    CSGRebuild(csg_tri_list, world_a, method != kUnion, method != kSubtract, kept_b, surfaces);
    // What is left of B lines the cavity.
    if (method == kSubtract) kept_b.FlipMesh();
    kept_b.AddMesh(*result);
    // The two meshes were cut apart, each by the other's faces, so their pieces meet along the cut
    // at corners that differ by rounding or lie on the other side's edges, and would show cracks.
    CSGCloseSeams(*result, tolerance);
    result->MarkShapeChanged();
    return result;
}

Mesh* CSG::WorldResult(Mesh& a) {
    // Made beside `a`, so that the copy and its children stand exactly where the originals do.
    Mesh* const result = a.CopyMesh(a.GetParent());
    std::vector<Entity*> children;
    for (Entity* child : result->child_list) children.push_back(child);
    for (Entity* child : children) child->EntityParent(nullptr, /*global=*/1);

    result->EntityParent(nullptr, /*global=*/0);
    result->rotmat.LoadIdentity();
    result->px = result->py = result->pz = 0;
    result->sx = result->sy = result->sz = 1;
    result->rx = result->ry = result->rz = 0;
    result->qw = 1;
    result->qx = result->qy = result->qz = 0;
    result->MQ_Update();
    for (Entity* child : children) child->EntityParent(result, /*global=*/1);
    result->ApplyTo(/*recursive=*/1, [](Entity& entity) { entity.RememberPosition(); });

    // The surfaces are rebuilt, so poses made for the old ones would no longer match them.
    StopAnimation(*result);
    result->no_surfs = static_cast<int>(result->surf_list.size());
    result->shared_surf = Bits(Sharing::kOwn);
    return result;
}

CSG::WorldCopy CSG::CSGWorldCopy(const Mesh& mesh) {
    WorldCopy copy;
    copy.surfaces = static_cast<int>(mesh.surf_list.size());
    for (int index = 0; index < copy.surfaces; ++index) {
        const Surface& surface = *mesh.surf_list[index];
        for (int triangle = 0; triangle < surface.StoredTriangles(); ++triangle) {
            if (!surface.IsComplete(triangle)) continue;
            WorldCopy::Triangle& placed = copy.triangles.emplace_back();
            placed.surface = index;
            CSGFace& face = copy.faces.emplace_back();
            const auto corners = surface.Corners(triangle);
            for (std::size_t corner = 0; corner < corners.size(); ++corner) {
                const int vertex = corners[corner];
                CSGCorner& to = placed.corners[corner];
                to.position = FlipZ(mesh.mat.TransformPoint(FlipZ(surface.Position(vertex))));
                to.u = surface.VertexU(vertex);
                to.v = surface.VertexV(vertex);
                face[corner] = to.position;
            }
        }
    }
    return copy;
}

std::vector<CSGTriangle> CSG::CSGCollect(const WorldCopy& mesh) {
    std::vector<CSGTriangle> records;
    for (const WorldCopy::Triangle& triangle : mesh.triangles) {
        if (auto record = CSGTriangle::Make(triangle.corners, triangle.surface, 0)) {
            records.push_back(*record);
        }
    }
    return records;
}

float CSG::CSGTolerance(const std::vector<CSGTriangle>& a, const std::vector<CSGTriangle>& b) {
    // Enough to keep the tolerance above 0 when every corner lies at the origin.
    float reach = std::numeric_limits<float>::min();
    for (const auto* records : {&a, &b}) {
        for (const CSGTriangle& record : *records) {
            for (const CSGCorner& corner : record.corners) {
                for (int axis = 0; axis < 3; ++axis) {
                    reach = std::max(reach, std::abs(corner.position[axis]));
                }
            }
        }
    }
    return reach * kRelativeTolerance;
}

std::vector<CSGTriangle> CSG::CSGCutters(const std::vector<CSGTriangle>& faces, float tolerance) {
    // The planes that the corners of faces in one plane give differ by rounding, and each would
    // cut the other mesh a hair away from the others, into slivers too thin to meet their
    // neighbours again.
    std::vector<CSGTriangle> cutters;
    std::vector<std::size_t> planes;
    for (const CSGTriangle& face : faces) {
        if (CSGTriangle::IsTooSmall(face.corners, CSGTriangle::kCutterHeight,
                                    CSGTriangle::kCutterEdge)) {
            continue;
        }
        CSGTriangle& cutter = cutters.emplace_back(face);
        const auto same = std::ranges::find_if(planes, [&](std::size_t plane) {
            return LiesInPlane(face, cutters[plane], tolerance);
        });
        if (same == planes.end()) {
            planes.push_back(cutters.size() - 1);
        } else {
            cutter.normal = cutters[*same].normal;
            cutter.distance = cutters[*same].distance;
        }
    }
    return cutters;
}

void CSG::CSGSplitAll(std::vector<CSGTriangle>& csg_tri_list,
                      const std::vector<CSGTriangle>& cutters, float tolerance) {
    for (CSGTriangle& record : csg_tri_list) record.cutter = 0;
    std::vector<bool> cut_up(csg_tri_list.size());
    int number = 0;
    for (const CSGTriangle& cutter : cutters) {
        ++number;
        // The pieces that this cutter makes carry its number, so they need not be visited.
        const std::size_t count = csg_tri_list.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (cut_up[i] || csg_tri_list[i].cutter >= number ||
                !CSGTrianglesOverlap(csg_tri_list[i], cutter) ||
                !CSGSplitTriangle(csg_tri_list[i], cutter, tolerance) ||
                !CSGSplitTriangle(cutter, csg_tri_list[i], tolerance)) {
                continue;
            }
            const CSGTriangle whole = csg_tri_list[i];
            cut_up[i] = true;
            CSGSplitTriangle(whole, cutter, tolerance, &csg_tri_list, number);
            cut_up.resize(csg_tri_list.size());
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < csg_tri_list.size(); ++i) {
        if (!cut_up[i]) csg_tri_list[kept++] = csg_tri_list[i];
    }
    csg_tri_list.resize(kept);
}

void CSG::SplitUntilSettled(std::vector<CSGTriangle>& csg_tri_list,
                            const std::vector<CSGTriangle>& cutters, float tolerance) {
    if (csg_tri_list.empty() && cutters.empty()) return;
    // A sweep cuts a piece only by the cutters after the one that made it; the next sweep starts
    // every piece afresh and so reaches the earlier ones. The count is compared once per pair.
    for (int pair = 0; pair < kMostSweepPairs; ++pair) {
        const std::size_t before = csg_tri_list.size();
        CSGSplitAll(csg_tri_list, cutters, tolerance);
        CSGSplitAll(csg_tri_list, cutters, tolerance);
        if (csg_tri_list.size() == before) return;
    }
}

void CSG::CSGRebuild(const std::vector<CSGTriangle>& csg_tri_list, const WorldCopy& other,
                     bool keep_inside, bool keep_touching, Mesh& mesh,
                     std::vector<Surface*> surfaces) {
    std::vector<std::vector<const CSGTriangle*>> by_surface(surfaces.size());
    for (const CSGTriangle& piece : csg_tri_list) {
        if (piece.surface >= 0 && piece.surface < std::ssize(by_surface)) {
            by_surface[piece.surface].push_back(&piece);
        }
    }
    for (std::size_t index = 0; index < surfaces.size(); ++index) {
        surfaces[index]->ClearSurface(1, 1);
        for (const CSGTriangle* const kept : by_surface[index]) {
            const CSGTriangle& piece = *kept;
            if (CSGTriangle::IsTooSmall(piece.corners, CSGTriangle::kKeptHeight,
                                        CSGTriangle::kKeptEdge)) {
                continue;
            }
            // The nearest face along the way into the piece's own solid tells where it lies:
            // one that is entered leaves it outside, one that is left puts it inside.
            CSGRay ray;
            ray.origin = Centroid(piece.corners);
            ray.direction = -piece.normal;
            const Hit front = NearestHit(ray, other.faces, piece.normal);
            ray.opposite = true;
            const Hit back = NearestHit(ray, other.faces, piece.normal);
            // Only a face in the piece's own plane is touched. A piece that merely ends at the
            // other mesh, as those along the cut do, lies inside or outside it like any other.
            const bool touching = front.distance < kTouching && front.distance <= back.distance &&
                                  FaceNormal(other.faces[front.face]).Dot(piece.normal) > kInPlane;
            const bool inside =
                Inside(ray.origin, piece.normal, front.distance > back.distance, other.faces);
            if (touching ? !keep_touching : inside != keep_inside) continue;

            Surface& surface = mesh.SurfaceWithRoom(*surfaces[index], CSGTriangle::kCorners);
            surfaces[index] = &surface;
            int vertices[CSGTriangle::kCorners];
            for (int corner = 0; corner < CSGTriangle::kCorners; ++corner) {
                const CSGCorner& from = piece.corners[corner];
                vertices[corner] = surface.AddVertex(from.position.x, from.position.y,
                                                     from.position.z, from.u, from.v);
                surface.SetNormal(vertices[corner], piece.normal);
            }
            surface.AddTriangle(vertices[0], vertices[1], vertices[2]);
        }
    }
}

}  // namespace lumora::engine

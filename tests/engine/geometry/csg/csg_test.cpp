#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/scene/pivot.h"
#include "engine/geometry/csg/csg.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using MeshCSG = test::TreeTest;

/// The volume that a closed mesh encloses in the world, by the divergence theorem: the sum of the
/// tetrahedra between the origin and each triangle.
/// Taken about `apex`, which does not change the volume of a closed mesh. Only the triangles that
/// lie wholly below `top` count.
double SignedVolume(const Mesh& mesh, float top = INFINITY, const Vector& apex = {}) {
    double sum = 0;
    for (const auto& surface : mesh.surf_list) {
        for (int triangle = 0; triangle < surface->StoredTriangles(); ++triangle) {
            if (!surface->IsComplete(triangle)) continue;
            Vector p[3];
            const auto corners = surface->Corners(triangle);
            for (int i = 0; i < 3; ++i) {
                p[i] = FlipZ(mesh.mat.TransformPoint(FlipZ(surface->Position(corners[i]))));
            }
            if (std::max({p[0].y, p[1].y, p[2].y}) > top) continue;
            for (Vector& corner : p) corner -= apex;
            const double x[3] = {p[0].x, p[1].x, p[2].x};
            const double y[3] = {p[0].y, p[1].y, p[2].y};
            const double z[3] = {p[0].z, p[1].z, p[2].z};
            sum += x[0] * (y[1] * z[2] - z[1] * y[2]) - y[0] * (x[1] * z[2] - z[1] * x[2]) +
                   z[0] * (x[1] * y[2] - y[1] * x[2]);
        }
    }
    return sum / 6;
}

/// The signed volume of the unit cube is 8, so the winding of a solid turns this positive.
double Volume(const Mesh& mesh, float top = INFINITY, const Vector& apex = {}) {
    static const double outward = SignedVolume(*Mesh::CreateCube()) > 0 ? 1 : -1;
    return SignedVolume(mesh, top, apex) * outward;
}

int CountTriangles(const Mesh& mesh) {
    int count = 0;
    for (const auto& surface : mesh.surf_list) count += surface->CountTriangles();
    return count;
}

struct Placement {
    Vector position;
    Vector turn;
    Vector scale{1, 1, 1};
};

Placement At(const Vector& position) { return {position, {}, {1, 1, 1}}; }

template <class Kind>
Kind* Place(Kind* mesh, const Placement& placement) {
    mesh->ScaleEntity(placement.scale.x, placement.scale.y, placement.scale.z);
    mesh->RotateEntity(placement.turn.x, placement.turn.y, placement.turn.z);
    mesh->PositionEntity(placement.position.x, placement.position.y, placement.position.z);
    return mesh;
}

constexpr int kSphereSegments = 12;

/// The volume of a sphere mesh of radius 1, which is less than that of the true sphere.
double SphereVolume() {
    static const double volume = Volume(*Mesh::CreateSphere(kSphereSegments));
    return volume;
}

/// The part of a sphere mesh at the origin below its equator, which is a ring of its vertices: the
/// face that closes it would add nothing, as the origin lies in its plane.
double LowerHalfVolume() {
    constexpr float kEquator = 1e-6f;
    static const double volume = Volume(*Mesh::CreateSphere(kSphereSegments), kEquator);
    return volume;
}

struct SolidCase {
    std::string name;
    std::function<Mesh*()> a;
    std::function<Mesh*()> b;
    double a_minus_b;
    double united;
    double common;
    /// Where the volume is taken about. The slivers that are dropped leave gaps in the planes of
    /// the cuts, which take nothing from the volume about a point in such a plane.
    Vector apex;
};

std::vector<SolidCase> SolidCases() {
    const auto cube = [](Placement placement = {}) {
        return [=] { return Place(Mesh::CreateCube(), placement); };
    };
    const auto sphere = [](Placement placement = {}) {
        return [=] { return Place(Mesh::CreateSphere(kSphereSegments), placement); };
    };
    const double s = SphereVolume();
    const double lower = LowerHalfVolume();
    // A box of 3 by 2 by 4 around (3, 1, -2), and one of 2 by 4 by 1 that it cuts 1.5 by 2 by 1.
    const Placement long_box{{3, 1, -2}, {0, 90, 0}, {2, 1, 1.5f}};
    const Placement upright_box{{4, 1.5f, -2}, {180, 0, 0}, {1, 2, 0.5f}};
    // A large cube whose top face runs through the sphere's equator.
    const Vector away{10, 5, -7};
    const Placement below{away + Vector{0, -3, 0}, {0, 20, 0}, {3, 3, 3}};
    return {
        {"cubes apart", cube(), cube(At({3, 0, 0})), 8, 16, 0, {}},
        {"cube and sphere apart", cube(), sphere(At({0, 4, 1})), 8, 8 + s, 0, {}},
        {"overlapping cubes", cube(), cube(At({1, 0.5f, 0.25f})), 8 - 2.625, 16 - 2.625, 2.625, {}},
        {"sphere nested in a cube",
         cube({{}, {}, {3, 3, 3}}),
         sphere({{0.5f, -0.3f, 0.2f}, {10, 30, 0}}),
         216 - s,
         216,
         s,
         {}},
        {"cube nested in a sphere",
         sphere({{}, {}, {4, 4, 4}}),
         cube({{0.5f, 0.2f, -0.4f}, {0, 45, 30}}),
         64 * s - 8,
         64 * s,
         8,
         {}},
        {"cubes face to face", cube(), cube(At({2, 0, 0})), 8, 16, 0, {}},
        {"boxes level at top and bottom", cube(), cube(At({1, 0, 0.5f})), 5, 13, 3, {}},
        {"equal cubes", cube(), cube(), 0, 8, 8, {}},
        {"equal spheres", sphere(), sphere(), 0, s, s, {}},
        {"moved, turned and scaled boxes", cube(long_box), cube(upright_box), 21, 29, 3, {}},
        {"a sphere cut at its equator", cube(below), sphere({away, {0, 37, 0}}), 216 - lower,
         216 + s - lower, lower, away},
    };
}

TEST_F(MeshCSG, GivesTheVolumesOfGeometry) {
    const char* const kMethods[] = {"minus", "united with", "in common with"};
    for (const SolidCase& solid : SolidCases()) {
        const double expected[] = {solid.a_minus_b, solid.united, solid.common};
        for (int method = CSG::kSubtract; method <= CSG::kIntersect; ++method) {
            SCOPED_TRACE(solid.name + ": a " + kMethods[method] + " b");
            Mesh* const a = solid.a();
            Mesh* const b = solid.b();
            const double a_volume = Volume(*a), b_volume = Volume(*b);
            const int a_triangles = CountTriangles(*a), b_triangles = CountTriangles(*b);

            const Mesh* const result = Mesh::MeshCSG(*a, *b, method);
            ASSERT_NE(result, nullptr);
            EXPECT_NEAR(Volume(*result, INFINITY, solid.apex), expected[method],
                        1e-4 * (a_volume + b_volume));
            EXPECT_EQ(result->WorldPosition(), Vector{});
            EXPECT_EQ(result->mat, Matrix{});

            EXPECT_EQ(Volume(*a), a_volume) << "a is left as it was";
            EXPECT_EQ(Volume(*b), b_volume);
            EXPECT_EQ(CountTriangles(*a), a_triangles);
            EXPECT_EQ(CountTriangles(*b), b_triangles);
        }
    }
}

/// The edges of a mesh that no triangle runs back along, corners compared exactly: where light
/// and the pixels behind the mesh can come through it.
int OpenEdges(const Mesh& mesh) {
    using Point = std::tuple<float, float, float>;
    std::map<std::pair<Point, Point>, int> edges;
    for (const auto& surface : mesh.surf_list) {
        for (int triangle = 0; triangle < surface->StoredTriangles(); ++triangle) {
            const auto corners = surface->Corners(triangle);
            for (int i = 0; i < 3; ++i) {
                const Vector from = surface->Position(corners[i]);
                const Vector to = surface->Position(corners[(i + 1) % 3]);
                ++edges[{{from.x, from.y, from.z}, {to.x, to.y, to.z}}];
            }
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        open += std::max(0, count - (back == edges.end() ? 0 : back->second));
    }
    return open;
}

TEST_F(MeshCSG, CarvesSolidsWithoutCracks) {
    // A block with a ball cut out of a corner and a tunnel bored through it: each cut leaves
    // pieces along curves that run across the block's faces at every angle.
    const auto block = [] {
        Mesh* mesh = Mesh::CreateCube();
        mesh->ScaleMesh(1.4f, 1.1f, 1.1f);
        return mesh;
    };
    const auto ball = [] {
        return Place(Mesh::CreateSphere(24), {{1.2f, 0.9f, -0.9f}, {}, {1.1f, 1.1f, 1.1f}});
    };
    const auto tunnel = [] {
        return Place(Mesh::CreateCylinder(24), {{-0.5f, -0.2f, 0}, {90, 0, 0}, {0.45f, 2, 0.45f}});
    };
    const auto bitten = [=] { return Mesh::MeshCSG(*block(), *ball(), CSG::kSubtract); };
    // All three turned and moved together, so that no face lies in a plane of the axes and the
    // halves of every quad, and the pieces of every face cut before, lie in one plane only up to
    // rounding. Turned further, the rays from some pieces at the tunnel's mouth run along its wall,
    // a hair from it.
    const auto turned = [](const Placement& placement, const std::function<Mesh*()>& make) {
        return [=] {
            Pivot* const holder = Place(Pivot::CreatePivot(), placement);
            Mesh* const mesh = make();
            mesh->EntityParent(holder, /*global=*/0);
            return mesh;
        };
    };
    const auto turned_bitten = [=](const Placement& placement) {
        return [=] {
            return Mesh::MeshCSG(*turned(placement, block)(), *turned(placement, ball)(),
                                 CSG::kSubtract);
        };
    };
    const Placement turn{{0.1f, -0.2f, 3}, {3, 10, 7}};
    const Placement further{{1.23f, -2.46f, 3}, {36.9f, 123, 86.1f}};
    const struct {
        const char* name;
        std::function<Mesh*()> a, b;
        int method;
    } cases[] = {
        {"block less a ball", block, ball, CSG::kSubtract},
        {"block less a tunnel", block, tunnel, CSG::kSubtract},
        {"block and ball", block, ball, CSG::kUnion},
        {"block within a ball", block, ball, CSG::kIntersect},
        {"ball less a tunnel", ball, tunnel, CSG::kSubtract},
        {"block less a ball, then less a tunnel", bitten, tunnel, CSG::kSubtract},
        {"the same, turned", turned_bitten(turn), turned(turn, tunnel), CSG::kSubtract},
        {"the same, turned further", turned_bitten(further), turned(further, tunnel),
         CSG::kSubtract},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh* const result = Mesh::MeshCSG(*c.a(), *c.b(), c.method);
        EXPECT_GT(CountTriangles(*result), 100);
        EXPECT_EQ(OpenEdges(*result), 0);
    }
}

TEST_F(MeshCSG, KeepsTheFacesOfSolidsThatDoNotMeet) {
    Mesh* const a = Mesh::CreateCube();
    Mesh* const b = Place(Mesh::CreateSphere(8), At({5, 0, 0}));
    EXPECT_EQ(CountTriangles(*Mesh::MeshCSG(*a, *b, CSG::kSubtract)), 12);
    EXPECT_EQ(CountTriangles(*Mesh::MeshCSG(*a, *b, CSG::kUnion)), 12 + CountTriangles(*b));
    const Mesh* const common = Mesh::MeshCSG(*a, *b, CSG::kIntersect);
    EXPECT_EQ(CountTriangles(*common), 0);
    EXPECT_EQ(common->CountSurfaces(), 1) << "a's surface, emptied";
    EXPECT_EQ(Mesh::MeshCSG(*a, *b, 3), nullptr);
    EXPECT_EQ(Mesh::MeshCSG(*a, *b, -1), nullptr);
}

TEST_F(MeshCSG, PutsTheResultAtTheOriginAndLeavesTheCopiedChildrenInPlace) {
    Pivot* const holder = Pivot::CreatePivot();
    Place(holder, {{1, 2, 3}, {0, 30, 0}, {2, 2, 2}});
    Mesh* const a = Mesh::CreateCube(holder);
    Place(a, {{1, 0, 0}, {20, 0, 10}, {1, 0.5f, 1}});
    Entity* const child = Pivot::CreatePivot(a);
    child->PositionEntity(0, 3, 1);
    Mesh* const b = Mesh::CreateCube();
    b->PositionEntity(500, 0, 0);

    Mesh* const result = Mesh::MeshCSG(*a, *b, CSG::kUnion);
    EXPECT_EQ(result->GetParent(), nullptr);
    EXPECT_EQ(result->LocalPosition(), Vector{});
    EXPECT_EQ((Vector{result->sx, result->sy, result->sz}), (Vector{1, 1, 1}));
    ASSERT_EQ(result->CountChildren(), 1);
    const Vector there = child->WorldPosition(), copied = result->GetChild(1)->WorldPosition();
    EXPECT_NEAR(copied.Distance(there), 0, 1e-5f);

    // Vertices in the world, drawn without a second transform.
    result->GetBounds();
    a->GetBounds();
    const Vector corner = FlipZ(a->mat.TransformPoint(FlipZ({1, 1, 1})));
    bool found = false;
    for (const auto& surface : result->surf_list) {
        for (int vertex = 0; vertex < surface->CountVertices(); ++vertex) {
            found = found || surface->Position(vertex).Distance(corner) < 1e-5f;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(MeshCSG, GivesAStillMeshWithoutPoses) {
    Mesh* const a = Mesh::CreateCube();
    a->CreateBone();
    a->Animate(1);
    ASSERT_FALSE(a->anim_surf_list.empty());
    Mesh* const result = Mesh::MeshCSG(*a, *Mesh::CreateSphere(8), CSG::kSubtract);
    EXPECT_EQ(result->anim, 0);
    EXPECT_TRUE(result->anim_surf_list.empty());
    EXPECT_TRUE(result->bones.empty());
    EXPECT_FALSE(Entity::animate_list.Contains(*result));
}

TEST_F(MeshCSG, GoesOnInFurtherSurfacesWhenOneIsFull) {
    // Large enough that no triangle is too small to take part.
    Mesh* const a = Place(Mesh::CreateSphere(100), {{}, {}, {100, 100, 100}});
    Mesh* const b = Mesh::CreateCube();
    b->PositionEntity(500, 0, 0);
    const int triangles = CountTriangles(*a) + 12;
    ASSERT_GT(triangles * 3, Surface::kMaxVertices);

    const Mesh* const result = Mesh::MeshCSG(*a, *b, CSG::kUnion);
    EXPECT_EQ(CountTriangles(*result), triangles);
    EXPECT_GE(result->CountSurfaces(), a->CountSurfaces() + 1);
    for (const auto& surface : result->surf_list) {
        EXPECT_LE(surface->CountVertices(), Surface::kMaxVertices);
        EXPECT_TRUE(surface->DrawableCorners().size() ==
                    std::size_t{3} * surface->CountTriangles());
    }
    EXPECT_NEAR(Volume(*result), Volume(*a) + 8, 1e-6 * Volume(*a));
}

CSGCorners Corners(const Vector& a, const Vector& b, const Vector& c) {
    return {CSGCorner{a, 0, 0}, CSGCorner{b, 1, 0}, CSGCorner{c, 0, 1}};
}

double Area(const CSGCorners& corners) {
    return (corners[1].position - corners[0].position)
               .Cross(corners[2].position - corners[0].position)
               .Length() /
           2;
}

TEST_F(MeshCSG, CutsATriangleIntoPiecesOnEitherSideOfAPlane) {
    const auto triangle = *CSGTriangle::Make(Corners({0, 0, 0}, {4, 0, 0}, {0, 4, 0}), 0, 0);
    struct Cut {
        const char* name;
        CSGCorners plane;
        int pieces;
    };
    const Cut cuts[] = {
        {"across two edges", Corners({1, -5, -5}, {1, 5, -5}, {1, 0, 5}), 3},
        {"through a corner", Corners({0, 0, -5}, {5, 5, -5}, {0, 0, 5}), 2},
        {"along an edge", Corners({0, -5, -5}, {0, 5, -5}, {0, 0, 5}), 1},
        // It would shave off no more than rounding lets a neighbour follow.
        {"a hair from a corner",
         Corners({3.999995f, -5, -5}, {3.999995f, 5, -5}, {3.999995f, 0, 5}), 1},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const auto cutter = *CSGTriangle::Make(cut.plane, 0, 0);
        std::vector<CSGTriangle> pieces;
        ASSERT_TRUE(CSGSplitTriangle(triangle, cutter, 1e-5f, &pieces, 7));
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(cut.pieces));
        double area = 0;
        for (const CSGTriangle& piece : pieces) {
            area += Area(piece.corners);
            EXPECT_EQ(piece.cutter, 7);
            EXPECT_NEAR(piece.normal.Dot(triangle.normal), 1, 1e-6) << "the same way round";
            float lowest = INFINITY, highest = -INFINITY;
            for (const CSGCorner& corner : piece.corners) {
                const float side = cutter.normal.Dot(corner.position) + cutter.distance;
                lowest = std::min(lowest, side);
                highest = std::max(highest, side);
                // Texture coordinates follow the position.
                EXPECT_NEAR(corner.u, corner.position.x / 4, 1e-6);
                EXPECT_NEAR(corner.v, corner.position.y / 4, 1e-6);
            }
            EXPECT_TRUE(lowest > -1e-5f || highest < 1e-5f) << "on one side";
        }
        EXPECT_NEAR(area, 8, 1e-5);
    }
    const auto apart = *CSGTriangle::Make(Corners({9, -5, -5}, {9, 5, -5}, {9, 0, 5}), 0, 0);
    EXPECT_FALSE(CSGSplitTriangle(triangle, apart, 1e-5f));
}

TEST_F(MeshCSG, CutsAlongOnePlaneWithFacesThatLieInIt) {
    // The halves of a quad whose fourth corner is a hair out of the plane of the other three, and
    // a face across them.
    const std::vector<CSGTriangle> faces = {
        *CSGTriangle::Make(Corners({0, 0, 0}, {2, 0, 0}, {2, 2, 2e-6f}), 0, 0),
        *CSGTriangle::Make(Corners({0, 0, 0}, {2, 2, 2e-6f}, {0, 2, 0}), 0, 0),
        *CSGTriangle::Make(Corners({1, 0, -1}, {1, 0, 1}, {1, 2, 0}), 0, 0),
    };
    ASSERT_NE(faces[0].normal, faces[1].normal);
    const std::vector<CSGTriangle> cutters = CSG::CSGCutters(faces, 1e-5f);
    ASSERT_EQ(cutters.size(), faces.size());
    EXPECT_EQ(cutters[1].normal, cutters[0].normal);
    EXPECT_EQ(cutters[1].distance, cutters[0].distance);
    EXPECT_EQ(cutters[2].normal, faces[2].normal) << "a plane of its own";
    EXPECT_EQ(CSG::CSGCutters(faces, 1e-7f)[1].normal, faces[1].normal) << "apart by more";
}

TEST_F(MeshCSG, RaysMeetSmallFacesAsWellAsLargeOnes) {
    // Faces facing the ray's origin, a metre away: one of a metre, one of a millimetre.
    for (const float size : {1.0f, 0.001f}) {
        const CSGFace face{Vector{0, 0, 1}, Vector{0, size, 1}, Vector{size, 0, 1}};
        CSGRay ray;
        ray.origin = {size / 4, size / 4, 0};
        ray.direction = {0, 0, 1};
        const auto t = CSGRayTriangle(ray, face);
        ASSERT_TRUE(t) << size;
        EXPECT_FLOAT_EQ(*t, 1);
        ray.opposite = true;
        EXPECT_FALSE(CSGRayTriangle(ray, face)) << "met from behind";
    }
    // Through the edge that the face shares with its neighbour, but for rounding.
    const CSGFace face{Vector{0, 0, 1}, Vector{0, 1, 1}, Vector{1, 0, 1}};
    CSGRay ray;
    ray.origin = {0.5f, 0.5000001f, 0};
    ray.direction = {0, 0, 1};
    EXPECT_TRUE(CSGRayTriangle(ray, face));
    ray.origin = {0.5f, 0.501f, 0};
    EXPECT_FALSE(CSGRayTriangle(ray, face));

    // Two faces ahead and one behind, the nearest or the number of those met.
    const CSGFace faces[] = {
        {Vector{0, 0, 3}, Vector{0, 1, 3}, Vector{1, 0, 3}},
        face,
        {Vector{0, 0, -1}, Vector{0, 1, -1}, Vector{1, 0, -1}},
    };
    ray.origin = {0.25f, 0.25f, 0};
    EXPECT_FLOAT_EQ(CSGRayMesh(ray, faces), 1);
    EXPECT_EQ(CSGRayMesh(ray, faces, /*nearest=*/false), 2);
    ray.direction = {0, 0, -1};
    EXPECT_EQ(CSGRayMesh(ray, faces), CSGRay::kNoHit) << "met from behind";
}

TEST_F(MeshCSG, MakesNoTriangleWithoutAnArea) {
    const CSGCorners thin[] = {
        Corners({0, 0, 0}, {1, 0, 0}, {2, 0, 0}),
        Corners({0, 0, 0}, {1, 0, 0}, {0.5f, 5e-7f, 0}),
        Corners({0, 0, 0}, {INFINITY, 0, 0}, {0, 1, 0}),
        Corners({0, NAN, 0}, {1, 0, 0}, {0, 1, 0}),
    };
    for (const CSGCorners& corners : thin) EXPECT_FALSE(CSGTriangle::Make(corners, 0, 0));
    EXPECT_TRUE(CSGTriangle::Make(Corners({0, 0, 0}, {1, 0, 0}, {0.5f, 2e-6f, 0}), 0, 0));

    // A cube with a triangle that has no area, and one with a corner at infinity.
    Mesh* const a = Mesh::CreateCube();
    Surface& surface = *a->GetSurface(1);
    const int first = surface.AddVertex(0, 0, 0);
    surface.AddVertex(0.5f, 0.5f, 0.5f);
    surface.AddVertex(1, 1, 1);
    surface.AddVertex(INFINITY, 0, 0);
    surface.AddTriangle(first, first + 1, first + 2);
    surface.AddTriangle(first, first + 1, first + 3);
    Mesh* const b = Mesh::CreateCube();
    b->PositionEntity(1, 1, 1);
    const Mesh* const result = Mesh::MeshCSG(*a, *b, CSG::kUnion);
    for (const auto& part : result->surf_list) {
        for (int vertex = 0; vertex < part->CountVertices(); ++vertex) {
            EXPECT_TRUE(part->Normal(vertex).IsFinite());
            EXPECT_TRUE(part->Position(vertex).IsFinite());
        }
    }
    EXPECT_NEAR(Volume(*result), 15, 1e-3);
}

}  // namespace
}  // namespace lumora::engine

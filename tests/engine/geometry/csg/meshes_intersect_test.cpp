#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using MeshesIntersect = test::TreeTest;

/// A mesh of one triangle, corners in `AddTriangle` order.
Mesh* TriangleMesh(const Vector& a, const Vector& b, const Vector& c) {
    Mesh* const mesh = Mesh::CreateMesh();
    Surface* const surface = mesh->CreateSurface();
    for (const Vector& corner : {a, b, c}) surface->AddVertex(corner.x, corner.y, corner.z);
    surface->AddTriangle(0, 1, 2);
    return mesh;
}

TEST_F(MeshesIntersect, AnswersForTouchingCoplanarNestedAndEmptyMeshes) {
    const auto cube_at = [](float x, float y, float z, float scale = 1) {
        Mesh* const cube = Mesh::CreateCube();
        cube->ScaleEntity(scale, scale, scale);
        cube->PositionEntity(x, y, z);
        return cube;
    };
    const auto flat = [](float lift, float x = 0) {
        return TriangleMesh({x, 0, lift}, {x + 1, 0, lift}, {x, 1, lift});
    };
    struct Case {
        std::string name;
        Mesh* a;
        Mesh* b;
        int meets;
    };
    const Case cases[] = {
        {"cubes face to face", cube_at(0, 0, 0), cube_at(2, 0, 0), 1},
        {"cubes edge to edge", cube_at(0, 0, 0), cube_at(2, 2, 0), 1},
        {"cubes apart", cube_at(0, 0, 0), cube_at(2.01f, 0, 0), 0},
        {"a cube inside another", cube_at(0, 0, 0, 3), cube_at(0.5f, 0, 0), 0},
        {"overlapping in one plane", flat(0), flat(0, 0.5f), 1},
        {"apart in one plane", flat(0), flat(0, 1.5f), 0},
        {"lifted within the tolerance", flat(0), flat(0.0000005f), 1},
        {"lifted beyond it", flat(0), flat(0.000002f), 0},
        {"no surfaces", Mesh::CreateMesh(), cube_at(0, 0, 0), 0},
        {"against no surfaces", cube_at(0, 0, 0), Mesh::CreateMesh(), 0},
        {"an empty surface",
         [] {
             Mesh* const mesh = Mesh::CreateMesh();
             mesh->CreateSurface();
             return mesh;
         }(),
         cube_at(0, 0, 0), 0},
        // A triangle without area has no plane; it must not be taken for one lying in any.
        {"a triangle without area",
         TriangleMesh({-1, 0.5f, 0.2f}, {0, 0.5f, 0.2f}, {1, 0.5f, 0.2f}),
         TriangleMesh({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.a->MeshesIntersect(*test.b), test.meets) << test.name;
        EXPECT_EQ(test.b->MeshesIntersect(*test.a), test.meets) << test.name << ", turned round";
    }
}

// ---- An independent answer: separating axes, in double precision ----

using Point = std::array<double, 3>;
using Corners = std::array<Point, 3>;

Point Minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point Cross(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

/// Two closed triangles are apart exactly when one of these axes separates their shadows.
bool TrianglesMeet(const Corners& p, const Corners& q) {
    const std::array<Point, 3> e{Minus(p[1], p[0]), Minus(p[2], p[1]), Minus(p[0], p[2])};
    const std::array<Point, 3> f{Minus(q[1], q[0]), Minus(q[2], q[1]), Minus(q[0], q[2])};
    const Point n = Cross(e[0], e[1]), m = Cross(f[0], f[1]);
    std::vector<Point> axes{n, m};
    for (int i = 0; i < 3; ++i) {
        axes.push_back(Cross(n, e[i]));
        axes.push_back(Cross(m, f[i]));
        for (int j = 0; j < 3; ++j) axes.push_back(Cross(e[i], f[j]));
    }
    for (const Point& axis : axes) {
        if (Dot(axis, axis) < 1e-18) continue;
        const auto shadow = [&](const Corners& t) {
            return std::minmax({Dot(axis, t[0]), Dot(axis, t[1]), Dot(axis, t[2])});
        };
        const auto [p_low, p_high] = shadow(p);
        const auto [q_low, q_high] = shadow(q);
        if (p_high < q_low || q_high < p_low) return false;
    }
    return true;
}

std::vector<Corners> WorldTriangles(const Mesh& mesh) {
    std::vector<Corners> triangles;
    for (const auto& surface : mesh.surf_list) {
        for (int triangle = 0; triangle < surface->CountTriangles(); ++triangle) {
            Corners& corners = triangles.emplace_back();
            for (int i = 0; i < 3; ++i) {
                const Vector local = surface->Position(surface->TriangleVertex(triangle, i));
                const Vector world = FlipZ(mesh.mat.TransformPoint(FlipZ(local)));
                corners[i] = {world.x, world.y, world.z};
            }
        }
    }
    return triangles;
}

bool MeshesMeet(const Mesh& a, const Mesh& b) {
    const std::vector<Corners> mine = WorldTriangles(a), theirs = WorldTriangles(b);
    for (const Corners& p : mine) {
        for (const Corners& q : theirs) {
            if (TrianglesMeet(p, q)) return true;
        }
    }
    return false;
}

TEST_F(MeshesIntersect, AgreesWithSeparatingAxesOnRandomPairs) {
    const auto random_solid = [&] {
        Mesh* const mesh = Below(2) == 0 ? Mesh::CreateCube() : Mesh::CreateSphere(6);
        mesh->ScaleEntity(Between(0.3f, 2), Between(0.3f, 2), Between(0.3f, 2));
        mesh->RotateEntity(Between(-180, 180), Between(-180, 180), Between(-180, 180));
        const Vector at = VectorBetween(-2.5f, 2.5f);
        mesh->PositionEntity(at.x, at.y, at.z);
        return mesh;
    };
    constexpr int kPairs = 300;
    int meeting = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        Mesh* const a = random_solid();
        Mesh* const b = random_solid();
        const bool meets = MeshesMeet(*a, *b);
        meeting += meets;
        ASSERT_EQ(a->MeshesIntersect(*b), meets) << "pair " << pair;
        a->FreeEntity();
        b->FreeEntity();
    }
    // Both answers come up often enough to be tested.
    EXPECT_GT(meeting, kPairs / 5);
    EXPECT_LT(meeting, kPairs * 4 / 5);
}

}  // namespace
}  // namespace lumora::engine

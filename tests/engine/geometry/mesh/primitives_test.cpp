#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using test::Components;
using test::IsCloseTo;
using Primitives = test::TreeTest;
using Counts = std::vector<std::pair<int, int>>;  ///< Vertices and triangles of each surface.

Counts CountsOf(const Mesh* mesh) {
    Counts counts;
    for (const auto& s : mesh->surf_list) counts.emplace_back(s->no_verts, s->no_tris);
    return counts;
}

/// Visits the triangles that have an area.
void ForEachTriangle(const Mesh& mesh, const std::function<void(const Surface&, int)>& visit) {
    for (const auto& surface : mesh.surf_list) {
        for (int triangle = 0; triangle < surface->no_tris; ++triangle) {
            if (surface->TriangleNormal(triangle) != Vector{}) visit(*surface, triangle);
        }
    }
}

/// Whether every edge is walked as often one way as the other.
bool IsClosed(const Mesh& mesh) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> balance;
    ForEachTriangle(mesh, [&](const Surface& s, int triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto from = Components(s.Position(s.TriangleVertex(triangle, corner)));
            const auto to = Components(s.Position(s.TriangleVertex(triangle, (corner + 1) % 3)));
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    });
    return std::all_of(balance.begin(), balance.end(), [](auto& edge) { return edge.second == 0; });
}

/// Positive when the triangles face outwards.
double Volume(const Mesh& mesh) {
    double volume = 0;
    ForEachTriangle(mesh, [&](const Surface& s, int triangle) {
        volume += s.TriangleNormal(triangle).Dot(s.Position(s.TriangleVertex(triangle, 0))) / 6;
    });
    return volume;
}

TEST_F(Primitives, HaveTheirCounts) {
    EXPECT_EQ(CountsOf(Mesh::CreateQuad()), (Counts{{4, 2}}));
    EXPECT_EQ(CountsOf(Mesh::CreatePlane(5)), (Counts{{4, 2}}));
    EXPECT_EQ(CountsOf(Mesh::CreateCube()), (Counts{{24, 12}}));
    EXPECT_EQ(CountsOf(Mesh::CreateSphere(3)), (Counts{{60, 24}}));
    EXPECT_EQ(CountsOf(Mesh::CreateSphere(8)), (Counts{{480, 224}}));
    EXPECT_EQ(CountsOf(Mesh::CreateCylinder(8, 1)), (Counts{{18, 16}, {16, 12}}));
    EXPECT_EQ(CountsOf(Mesh::CreateCylinder(8, 2)), (Counts{{18, 16}}));
    EXPECT_EQ(CountsOf(Mesh::CreateCone(8, 1)), (Counts{{17, 8}, {9, 7}}));
    EXPECT_EQ(CountsOf(Mesh::CreateCone(3, 0)), (Counts{{7, 3}}));
}

TEST_F(Primitives, RefuseTooFewAndTooManySegments) {
    for (const int segments : {2, 101}) {
        EXPECT_EQ(Mesh::CreateSphere(segments), nullptr);
        EXPECT_EQ(Mesh::CreateCylinder(segments), nullptr);
        EXPECT_EQ(Mesh::CreateCone(segments), nullptr);
    }
    EXPECT_EQ(Entity::store.size(), 0);
}

TEST_F(Primitives, SolidsAreClosedAndFaceOutwards) {
    const double heptagon = 3.5 * std::sin(2 * std::numbers::pi / 7);
    struct Solid {
        std::string name;
        Mesh* mesh;
        double volume;
        double tolerance;
    };
    for (const Solid& solid :
         {Solid{"cube", Mesh::CreateCube(), 8, 1e-4},
          {"cylinder", Mesh::CreateCylinder(7), heptagon * 2, 1e-4},
          {"cone", Mesh::CreateCone(7), heptagon * 2 / 3, 1e-4},
          {"sphere", Mesh::CreateSphere(23), std::numbers::pi * 4 / 3, 0.04}}) {
        SCOPED_TRACE(solid.name);
        EXPECT_TRUE(IsClosed(*solid.mesh));
        EXPECT_NEAR(Volume(*solid.mesh), solid.volume, solid.tolerance);
        ForEachTriangle(*solid.mesh, [](const Surface& s, int triangle) {
            for (const int vertex : s.Corners(triangle)) {
                EXPECT_NEAR(s.Normal(vertex).Length(), 1, 1e-5);
                EXPECT_GT(s.Normal(vertex).Dot(s.TriangleNormal(triangle)), 0);
            }
        });
    }
}

TEST_F(Primitives, FlatShapesFaceAlongTheirNormals) {
    for (const Mesh* mesh : {Mesh::CreateQuad(), Mesh::CreatePlane()}) {
        ForEachTriangle(*mesh, [](const Surface& s, int triangle) {
            EXPECT_THAT(s.TriangleNormal(triangle).Normalized(), IsCloseTo(s.Normal(0)));
        });
    }
}

TEST_F(Primitives, TheSpheresTextureFollowsLongitudeAndLatitude) {
    const Surface& s = *Mesh::CreateSphere(5)->GetSurface(1);
    for (int vertex = 0; vertex < s.no_verts; ++vertex) {
        const float longitude = (1 - s.VertexU(vertex)) * 2 * std::numbers::pi_v<float>;
        const float polar = s.VertexV(vertex) * std::numbers::pi_v<float>;
        EXPECT_THAT(s.Position(vertex),
                    IsCloseTo(Vector{std::sin(polar) * std::sin(longitude), std::cos(polar),
                                     std::sin(polar) * std::cos(longitude)}));
    }
}

TEST_F(Primitives, AFineSphereContinuesSmoothlyInASecondSurface) {
    const Mesh* const sphere = Mesh::CreateSphere(91);
    const Counts counts = CountsOf(sphere);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].first + counts[1].first, 8 * 91 * 91 - 4 * 91);
    EXPECT_EQ(counts[0].second + counts[1].second, 4 * 91 * 91 - 4 * 91);
    EXPECT_NEAR(Volume(*sphere), std::numbers::pi * 4 / 3, 0.003);

    std::map<std::array<float, 3>, Vector> normals;
    for (const auto& s : sphere->surf_list) {
        for (int vertex = 0; vertex < s->no_verts; ++vertex) {
            const auto seen = normals.emplace(Components(s->Position(vertex)), s->Normal(vertex));
            ASSERT_TRUE(seen.first->second == s->Normal(vertex));
        }
    }
}

}  // namespace
}  // namespace lumora::engine

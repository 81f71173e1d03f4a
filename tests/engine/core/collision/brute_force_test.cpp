// Picks and sweeps against a search of every triangle, which shares no code with them: it works in
// double precision, and from nothing but the distance between a point and a triangle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/collision/pick.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/collision/collision_test.h"

namespace lumora::test {
namespace {

using namespace engine;

struct Point {
    double x, y, z;

    Point operator+(const Point& p) const { return {x + p.x, y + p.y, z + p.z}; }
    Point operator-(const Point& p) const { return {x - p.x, y - p.y, z - p.z}; }
    Point operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double Dot(const Point& p) const { return x * p.x + y * p.y + z * p.z; }
    Point Cross(const Point& p) const {
        return {y * p.z - z * p.y, z * p.x - x * p.z, x * p.y - y * p.x};
    }
    double Length() const { return std::sqrt(Dot(*this)); }
};

struct WorldTriangle {
    Point corners[3];
    Point normal;
    double reach;  ///< From its first corner.
    Mesh* mesh;
    Surface* surface;
    int index;
};

/// From the nearest point of the triangle to `point`.
Point Gap(const WorldTriangle& triangle, const Point& point) {
    bool above_face = true;
    std::optional<Point> shortest;
    for (int i = 0; i < 3; ++i) {
        const Point edge = triangle.corners[(i + 1) % 3] - triangle.corners[i];
        const Point offset = point - triangle.corners[i];
        above_face = above_face && edge.Cross(offset).Dot(triangle.normal) >= 0;
        const Point gap = offset - edge * std::clamp(offset.Dot(edge) / edge.Dot(edge), 0.0, 1.0);
        if (!shortest || gap.Length() < shortest->Length()) shortest = gap;
    }
    return above_face ? triangle.normal * triangle.normal.Dot(point - triangle.corners[0])
                      : *shortest;
}

/// The distance is convex in time, so Newton's steps reach the first contact without passing it.
std::optional<double> ContactTime(const WorldTriangle& triangle, const Point& start,
                                  const Point& move, double radius) {
    if (triangle.normal.Dot(move) >= 0) return std::nullopt;
    for (double time = 0; time <= 1;) {
        const Point gap = Gap(triangle, start + move * time);
        const double distance = gap.Length();
        if (distance - radius < 1e-9) return time;
        const double closing = -gap.Dot(move) / distance;
        if (closing <= 0) break;
        time += (distance - radius) / closing;
    }
    return std::nullopt;
}

struct Contact {
    const WorldTriangle* triangle = nullptr;
    double time = 1;
};

/// What a pick or a sweep has reported.
struct Report {
    Entity* entity;
    Surface* surface;
    int triangle;
    float time;
    Vector point;
};

struct Scene {
    const char* name;
    int meshes;
    int triangles;  ///< In each mesh, with three vertices of their own.
    float triangle_size;
    int queries;
};

class BruteForce : public CollisionTest, public testing::WithParamInterface<Scene> {
protected:
    static constexpr float kStartDistance = 40;  ///< Clear of every triangle.
    static constexpr int kSource = 1, kTarget = 2;

    /// `y_scale` squeezes the world, so that an ellipsoid is a sphere to the search.
    void BuildScene(double y_scale) {
        y_scale_ = y_scale;
        for (int i = 0; i < GetParam().meshes; ++i) {
            Mesh* const mesh = TriangleSoup(Scattered(Pivot::CreatePivot()));
            Scattered(mesh)->EntityPickMode(kAsPolygons);
            mesh->EntityType(kTarget);
            for (const auto& surface : mesh->surf_list) ListTriangles(*mesh, *surface);
            meshes_.push_back(mesh);
        }
    }

    Vector AnyStart() { return VectorBetween(-1, 1).Normalized() * kStartDistance; }
    /// Through the meshes, or short of them.
    Vector AnyEnd(const Vector& start) {
        return Lerp(start, VectorBetween(-2, 2), Between(0.9f, 2));
    }

    /// `only` limits the search to one mesh.
    void Check(const Vector& start, const Vector& end, float radius, const Report& report,
               const Mesh* only = nullptr, double time_tolerance = 2e-5) {
        const Point from = Scaled(start);
        const Point move = Scaled(end) - from;
        const Contact expected = Search(from, move, radius, only);
        ASSERT_EQ(report.entity != nullptr, expected.triangle != nullptr);
        if (!report.entity) return;
        ++hits_;
        EXPECT_NEAR(report.time, expected.time, time_tolerance);
        EXPECT_EQ(report.entity, expected.triangle->mesh);
        EXPECT_EQ(report.surface, expected.triangle->surface);
        EXPECT_EQ(report.triangle, expected.triangle->index);
        EXPECT_LT(Gap(*expected.triangle, Scaled(report.point)).Length(), 1e-3);
    }

    void ExpectHitsAndMisses() const {
        EXPECT_GT(hits_, GetParam().queries / 4);
        EXPECT_LT(hits_, GetParam().queries);
    }

private:
    Entity* Scattered(Entity* entity) {
        entity->RotateEntity(Between(-180, 180), Between(-180, 180), Between(-180, 180));
        entity->ScaleEntity(Between(0.5f, 2), Between(0.5f, 2), Below(4) ? 1.5f : -1);
        return Put(entity, VectorBetween(-1, 1));
    }

    Mesh* TriangleSoup(Entity* parent) {
        Mesh* const mesh = Mesh::CreateMesh(parent);
        Surface* surface = mesh->CreateSurface();
        for (int i = 0; i < GetParam().triangles; ++i) {
            surface = &mesh->SurfaceWithRoom(*surface, 3);
            const Vector center = VectorBetween(-2, 2);
            for (int corner = 0; corner < 3; ++corner) {
                const Vector at = center + VectorBetween(-1, 1) * GetParam().triangle_size;
                surface->AddVertex(at.x, at.y, at.z);
            }
            const int count = surface->CountVertices();
            surface->AddTriangle(count - 3, count - 2, count - 1);
        }
        return mesh;
    }

    Point Scaled(const Vector& v) const { return {v.x, v.y * y_scale_, v.z}; }

    void ListTriangles(Mesh& mesh, Surface& surface) {
        for (int index = 0; index < surface.CountTriangles(); ++index) {
            const auto corner = [&](int number) {
                const Vector at = surface.Position(surface.TriangleVertex(index, number));
                return Scaled(Entity::TFormPoint(at.x, at.y, at.z, &mesh, nullptr));
            };
            const Point a = corner(0), b = corner(1), c = corner(2);
            const Point normal = (b - a).Cross(c - a);
            const double reach = std::max((b - a).Length(), (c - a).Length());
            triangles_.push_back(
                {{a, b, c}, normal * (1 / normal.Length()), reach, &mesh, &surface, index});
        }
    }

    Contact Search(const Point& start, const Point& move, double radius, const Mesh* only) const {
        const Point heading = move * (1 / move.Length());
        Contact first;
        for (const WorldTriangle& triangle : triangles_) {
            if (only && triangle.mesh != only) continue;
            const double beside = (triangle.corners[0] - start).Cross(heading).Length();
            if (beside > triangle.reach + radius) continue;
            const std::optional<double> time = ContactTime(triangle, start, move, radius);
            if (time && *time < first.time) first = {&triangle, *time};
        }
        return first;
    }

    std::vector<WorldTriangle> triangles_;
    double y_scale_ = 1;

protected:
    std::vector<Mesh*> meshes_;

private:
    int hits_ = 0;
};

TEST_P(BruteForce, AgreesWithPicks) {
    BuildScene(1);
    for (int query = 0; query < GetParam().queries && !HasFailure(); ++query) {
        const Vector start = AnyStart();
        const Vector end = AnyEnd(start);
        const float radius = query % 3 == 0 ? Between(0.01f, 0.5f) : 0;
        Pick::Pick(start.x, start.y, start.z, end.x, end.y, end.z, radius);
        const Vector point{Pick::PickedX(), Pick::PickedY(), Pick::PickedZ()};
        Check(start, end, radius,
              {Pick::PickedEntity(), Pick::PickedSurface(), Pick::PickedTriangle(),
               Pick::PickedTime(), point});
    }
    ExpectHitsAndMisses();
}

TEST_P(BruteForce, AgreesWithSweptEllipsoids) {
    constexpr float kTallness = 1.75f;
    BuildScene(1 / kTallness);
    Pivot* const mover = Pivot::CreatePivot();
    mover->EntityType(kSource);
    Global3D::Collisions(kSource, kTarget, kAsPolygons, kStop);
    for (int query = 0; query < GetParam().queries && !HasFailure(); ++query) {
        const Vector start = AnyStart();
        const Vector end = AnyEnd(start);
        const float radius = Between(0.01f, 0.5f);
        mover->EntityRadius(radius, radius * kTallness);
        Put(mover, start)->ResetEntity();
        Put(mover, end);
        Collision::UpdateCollisions();
        const Vector point{mover->CollisionX(1), mover->CollisionY(1), mover->CollisionZ(1)};
        Check(start, end, radius,
              {mover->CollisionEntity(1), mover->CollisionSurface(1), mover->CollisionTriangle(1),
               mover->CollisionTime(1), point});
    }
    ExpectHitsAndMisses();
}

// A mesh that has moved since it was last drawn pushes what lies in its way, as though that had
// come at the mesh, from where it was in the mesh's old frame, to where it is in the new one.
TEST_P(BruteForce, AgreesWithMovingMeshesThatPushASphere) {
    BuildScene(1);
    Pivot* const mover = Pivot::CreatePivot();
    mover->EntityType(kSource);
    Global3D::Collisions(kSource, kTarget, kAsPolygons, kStop);
    Pivot* const handle = Pivot::CreatePivot();
    // The engine finds the start through both frames of the mesh, in single precision, which a
    // contact at a grazing angle feels.
    constexpr double kRoundedTwice = 2e-4;
    for (int query = 0; query < GetParam().queries && !HasFailure(); ++query) {
        // The sphere stands still at `end`; the mesh came there by a turn about it and a move.
        const Vector start = AnyStart();
        const Vector end = AnyEnd(start);
        const float radius = Between(0.01f, 0.5f);
        Mesh* const mesh = meshes_[Below(static_cast<int>(meshes_.size()))];
        Entity* const parent = mesh->parent;
        Put(handle, end)->RotateEntity(0, 0, 0);
        mesh->EntityParent(handle);
        handle->TurnEntity(Between(-60, 60), Between(-60, 60), Between(-60, 60));
        const Vector away = end - start;
        Entity::TFormVector(away.x, away.y, away.z, handle, nullptr);
        handle->TranslateEntity(Entity::tformed_x, Entity::tformed_y, Entity::tformed_z);
        mesh->RememberPosition();
        Put(handle, end)->RotateEntity(0, 0, 0);
        mesh->EntityParent(parent);

        for (Mesh* other : meshes_) other->collision_moving = other == mesh;
        mover->EntityRadius(radius);
        Put(mover, end)->ResetEntity();
        Collision::UpdateCollisions();
        const Vector point{mover->CollisionX(1), mover->CollisionY(1), mover->CollisionZ(1)};
        Check(start, end, radius,
              {mover->CollisionEntity(1), mover->CollisionSurface(1), mover->CollisionTriangle(1),
               mover->CollisionTime(1), point},
              mesh, kRoundedTwice);
    }
    ExpectHitsAndMisses();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BruteForce,
                         testing::Values(Scene{"ThreeSmallMeshes", 3, 150, 0.5f, 3000},
                                         Scene{"SeventyThousandVertices", 1, 23'400, 0.08f, 500}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumora::test

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/special/isosurface/blob.h"
#include "engine/special/isosurface/cube_tables.h"
#include "engine/special/isosurface/field_array.h"
#include "engine/special/isosurface/fluid.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

using Fluids = test::SceneTest;

/// The corners of the table numbering, and its edges.
constexpr std::array<std::array<int, 3>, 8> kCorner = {
    {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}}};

/// Lattice points are kept doubled, so that edge midpoints are whole numbers.
using Point = std::array<int, 3>;

TEST(CubeTables, CloseEverySurfaceAndFaceTheSideBelow) {
    const CubeTables& tables = CubeTables::Get();
    for (int config = 0; config < 256; ++config) {
        // A lattice of 4 by 4 by 4 points, all below but the inner eight, which take the case's
        // corners: a closed surface, whichever way the faces between the cubes are cut.
        const auto below = [&](int x, int y, int z) {
            for (int v = 0; v < 8; ++v) {
                if (x == 1 + kCorner[v][0] && y == 1 + kCorner[v][1] && z == 1 + kCorner[v][2]) {
                    return (config >> v & 1) != 0;
                }
            }
            return true;
        };
        std::map<std::pair<Point, Point>, int> directed;
        int triangles_in_case = 0;
        double volume = 0;
        for (int cx = 0; cx < 3; ++cx) {
            for (int cy = 0; cy < 3; ++cy) {
                for (int cz = 0; cz < 3; ++cz) {
                    int local = 0;
                    for (int v = 0; v < 8; ++v) {
                        if (below(cx + kCorner[v][0], cy + kCorner[v][1], cz + kCorner[v][2])) {
                            local |= 1 << v;
                        }
                    }
                    const auto& row = tables.triangles[local];
                    int n = 0;
                    for (; row[n] >= 0; n += 3) {
                        std::array<Point, 3> p;
                        for (int k = 0; k < 3; ++k) {
                            const auto [a, b] = CubeTables::kEdgeEnds[row[n + k]];
                            EXPECT_TRUE(tables.edges[local] >> row[n + k] & 1);
                            for (int axis = 0; axis < 3; ++axis) {
                                p[k][axis] = 2 * (std::array{cx, cy, cz}[axis]) + kCorner[a][axis] +
                                             kCorner[b][axis];
                            }
                        }
                        // In GL's coordinates, counter-clockwise seen from outside.
                        const auto gl = [&](int k) {
                            return std::array<double, 3>{double(p[k][0]), double(p[k][1]),
                                                         -double(p[k][2])};
                        };
                        const auto a = gl(0), b = gl(1), c = gl(2);
                        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) -
                                   a[1] * (b[0] * c[2] - b[2] * c[0]) +
                                   a[2] * (b[0] * c[1] - b[1] * c[0])) /
                                  48;  // Doubled coordinates: 6 times 8.
                        for (int k = 0; k < 3; ++k) ++directed[{p[k], p[(k + 1) % 3]}];
                    }
                    EXPECT_LE(n / 3, CubeTables::kMostTriangles);
                    if (cx == 1 && cy == 1 && cz == 1) triangles_in_case = n / 3;
                }
            }
        }
        for (const auto& [edge, count] : directed) {
            const auto back = directed.find({edge.second, edge.first});
            EXPECT_TRUE(back != directed.end() && back->second == count) << config;
        }
        // Facing the side below, the closed surface encloses what is above.
        if (config != 255) {
            EXPECT_GT(volume, 0) << config;
        }
        if (config == 0 || config == 255) {
            EXPECT_EQ(triangles_in_case, 0);
        }
        if (config == 85 || config == 170) {
            EXPECT_EQ(triangles_in_case, 4) << config;
        }
    }
}

/// The surface's vertices in command coordinates, three to a triangle.
std::vector<Vector> Vertices(const Fluid& fluid) {
    const Surface& surface = *fluid.surf_list.front();
    std::vector<Vector> vertices;
    vertices.reserve(surface.no_verts);
    for (int v = 0; v < surface.no_verts; ++v) {
        const std::size_t first = 3 * static_cast<std::size_t>(v);
        vertices.push_back({surface.vert_coords[first], surface.vert_coords[first + 1],
                            -surface.vert_coords[first + 2]});
    }
    return vertices;
}

/// Area and enclosed volume, by the divergence theorem; the volume comes out right only for a
/// closed surface facing outwards.
std::pair<double, double> AreaAndVolume(const std::vector<Vector>& v) {
    double area = 0, volume = 0;
    for (std::size_t t = 0; t + 2 < v.size(); t += 3) {
        // GL's winding is counter-clockwise; with z turned round it is clockwise here.
        const Vector n = (v[t + 2] - v[t]).Cross(v[t + 1] - v[t]);
        area += n.Length() / 2;
        volume += v[t].Dot(v[t + 1].Cross(v[t + 2])) / -6.0;
    }
    return {area, volume};
}

float SphereField(float x, float y, float z) {
    // Above 1 inside the sphere of radius 2 about (0, 0, 6).
    return 5 - (x * x + y * y + (z - 6) * (z - 6));
}

TEST_F(Fluids, ShowTheSurfacesThatTheirFieldsImply) {
    camera->CameraRange(1, 30);
    const float sqrt2 = std::numbers::sqrt2_v<float>;
    // A grid whose value is its x cell: the surface is the plane x = 2.5 of the fluid's space.
    static std::vector<float> grid(std::size_t{8} * 8 * 8);
    for (std::size_t n = 0; n < grid.size(); ++n) grid[n] = static_cast<float>(n % 8);

    struct Case {
        const char* name;
        std::function<void(Fluid&)> make;
        Vector center;
        float radius;  ///< 0: the grid's plane instead.
    };
    const Case cases[] = {
        {"blob",
         [](Fluid& f) { Blob::CreateBlob(&f, 1)->PositionEntity(0, 0, 6); },
         {0, 0, 6},
         sqrt2},
        {"charged blob",
         [](Fluid& f) {
             Blob::CreateBlob(&f, 2)->PositionEntity(0.5f, 0, 7);
             f.FluidThreshold(1);
         },
         {0.5f, 0, 7},
         sqrt2},
        {"function",
         [](Fluid& f) {
             f.FluidFunction(SphereField);
             f.FluidThreshold(1);
         },
         {0, 0, 6},
         2},
        {"grid",
         [](Fluid& f) {
             f.PositionEntity(-2.5f, -4, 4);
             f.FluidArray(grid.data(), 8, 8, 8);
             f.FluidThreshold(2.5f);
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        Fluid* const fluid = Fluid::CreateFluid();
        c.make(*fluid);
        RenderWorld();
        const std::vector<Vector> vertices = Vertices(*fluid);
        ASSERT_FALSE(vertices.empty()) << c.name;
        EXPECT_EQ(vertices.size() % 3, 0u);
        if (c.radius > 0) {
            for (const Vector& v : vertices) {
                EXPECT_NEAR(v.Distance(c.center), c.radius, 0.05f * c.radius) << c.name;
            }
            const auto [area, volume] = AreaAndVolume(vertices);
            const double r = c.radius;
            EXPECT_NEAR(area, 4 * std::numbers::pi * r * r, 0.05 * area) << c.name;
            EXPECT_NEAR(volume, 4 / 3.0 * std::numbers::pi * r * r * r, 0.05 * volume) << c.name;
        } else {
            // Inside the grid, away from its border, every vertex lies on the plane.
            int on_plane = 0;
            for (const Vector& v : vertices) {
                if (v.y < -3 || v.y > 2 || v.z < 5 || v.z > 10 || v.x > 3) continue;
                EXPECT_NEAR(v.x, 0, 1e-4f) << v.y << " " << v.z;
                ++on_plane;
            }
            EXPECT_GT(on_plane, 20);
        }
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << c.name;
        fluid->FreeEntity();
    }
}

TEST_F(Fluids, MergeTwoBlobsAsTheyApproach) {
    camera->CameraRange(1, 30);
    Fluid* const fluid = Fluid::CreateFluid();
    Blob* const left = Blob::CreateBlob(fluid, 1);
    Blob* const right = Blob::CreateBlob(fluid, 1);
    for (const float apart : {4.4f, 3.6f}) {
        left->PositionEntity(-apart / 2, 0, 8);
        right->PositionEntity(apart / 2, 0, 8);
        RenderWorld();
        const std::vector<Vector> vertices = Vertices(*fluid);
        int across = 0;  // Vertices near the middle plane.
        for (const Vector& v : vertices) across += std::abs(v.x) < 0.3f ? 1 : 0;
        // The middle is above the threshold exactly when 8 / apart² > 0.5.
        if (apart > 4) {
            EXPECT_EQ(across, 0);
        } else {
            EXPECT_GT(across, 0);
            // The neck: 2 / ((apart / 2)² + ρ²) = 0.5.
            const float neck = std::sqrt(4 - apart * apart / 4);
            for (const Vector& v : vertices) {
                if (std::abs(v.x) < 0.02f) {
                    EXPECT_NEAR(std::hypot(v.y, v.z - 8), neck, 0.05f);
                }
            }
        }
    }
    // A blob freed leaves its fluid; without blobs there is nothing.
    left->FreeEntity();
    EXPECT_EQ(fluid->blob_list, std::vector<Blob*>{right});
    right->FreeEntity();
    RenderWorld();
    EXPECT_EQ(fluid->surf_list.front()->no_verts, 0);

    // Blobs outlive their fluid harmlessly, also those below it in the tree.
    Blob* const kept = Blob::CreateBlob(fluid, 1);
    Blob::CreateBlob(fluid, 1, fluid);
    fluid->FluidArray(nullptr, 1, 1, 1);
    fluid->FreeEntity();
    EXPECT_EQ(kept->fluid, nullptr);
    kept->FreeEntity();
}

TEST_F(Fluids, SampleGridsTrilinearlyWithZeroBeyondThem) {
    const std::array<float, 8> cube = {0, 1, 2, 3, 4, 5, 6, 7};  // x + 2y + 4z.
    FieldArray* const grid = FieldArray::MakeFieldArray(cube.data(), 2, 2, 2);
    struct Case {
        Vector at;  ///< In the grid's space, as commands give it.
        float value;
    };
    for (const Case c : {Case{{0.5f, 0.5f, 0.5f}, 3.5f}, Case{{0.25f, 0, 0}, 0.25f},
                         Case{{0, 0.5f, 0.25f}, 2}, Case{{-0.5f, 0, 0}, -0.5f}, Case{{-1, 0, 0}, 0},
                         Case{{1.5f, 0, 0}, 0.5f}, Case{{2, 0, 0}, 0}, Case{{0, 0, 1.5f}, 2}}) {
        EXPECT_FLOAT_EQ(grid->Sample(c.at.x, c.at.y, c.at.z), c.value)
            << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    grid->grid = nullptr;
    EXPECT_EQ(grid->Sample(0.5f, 0.5f, 0.5f), 0);
    grid->FreeEntity();
}

TEST_F(Fluids, ShadeFlatWhenAskedAndNeverGiveNaN) {
    camera->CameraRange(1, 30);
    Fluid* const fluid = Fluid::CreateFluid();
    // On the planes that divide the cubes, so that samples fall on the blob's axis.
    Blob::CreateBlob(fluid, 1)->PositionEntity(0, 0, 4);
    fluid->EntityFX(4);
    RenderWorld();
    const Surface& surface = *fluid->surf_list.front();
    ASSERT_GT(surface.no_verts, 0);
    for (float value : surface.vert_coords) EXPECT_TRUE(std::isfinite(value));
    for (int t = 0; t < surface.no_verts; t += 3) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(surface.vert_norm[3 * t + k], surface.vert_norm[3 * (t + 1) + k]);
            EXPECT_EQ(surface.vert_norm[3 * t + k], surface.vert_norm[3 * (t + 2) + k]);
            EXPECT_TRUE(std::isfinite(surface.vert_norm[3 * t + k]));
        }
    }
    // At the blob's centre, and with a corner on the threshold.
    Fluid::SampleBlobs(fluid->blob_list);
    EXPECT_TRUE(std::isfinite(Fluid::BlobFieldFunction(0, 0, 4)));
    EXPECT_FLOAT_EQ(fluid->FaceValue(0.5f, 0, 0, 0), 0.125f);  // Their mean.
}

TEST_F(Fluids, RefineNearTheCameraAndDropWhatItCannotSee) {
    camera->CameraRange(1, 100);
    Fluid* const fluid = Fluid::CreateFluid();
    Blob* const blob = Blob::CreateBlob(fluid, 1);
    blob->PositionEntity(0, 0, 5);
    RenderWorld();
    const int near_count = fluid->surf_list.front()->no_verts;
    blob->PositionEntity(0, 0, 40);
    RenderWorld();
    const int far_count = fluid->surf_list.front()->no_verts;
    EXPECT_GT(far_count, 0);
    EXPECT_GT(near_count, 4 * far_count);
    blob->PositionEntity(0, 0, -5);
    RenderWorld();
    EXPECT_EQ(fluid->surf_list.front()->no_verts, 0);
}

/// The plane a little below the camera, counting how often the field is read.
struct CountedPlane {
    static inline float camera_y = 0;
    static inline long reads = 0;
    static float Field(float, float y, float) {
        ++reads;
        return camera_y - 0.5f - y;
    }
};

TEST_F(Fluids, DivideNoFinerThanFloatsTellCubesApart) {
    // A near range this short lets the view reach the cubes that are smallest.
    camera->CameraRange(0.01f, 100);
    Fluid* const fluid = Fluid::CreateFluid();
    fluid->FluidFunction(CountedPlane::Field);
    fluid->FluidThreshold(0);
    long reads_at_origin = 0;
    // The same view far out, where the deepest cubes are smaller than the floats' spacing there.
    for (const float at : {0.0f, 3e5f}) {
        camera->PositionEntity(at, at, at);
        CountedPlane::camera_y = at;
        CountedPlane::reads = 0;
        RenderWorld();
        EXPECT_GT(fluid->surf_list.front()->no_verts, 1000) << at;
        if (at == 0) reads_at_origin = CountedPlane::reads;
    }
    EXPECT_LE(CountedPlane::reads, reads_at_origin);
}

TEST_F(Fluids, LeaveAnOrdinaryMeshAsItLooksAlone) {
    Fluid* const fluid = Fluid::CreateFluid();
    Blob::CreateBlob(fluid, 1)->PositionEntity(0, 0, 5);
    fluid->EntityColor(40, 200, 90);
    fluid->EntityFX(1);
    EXPECT_THAT(RenderMiddle(), test::IsColor(40, 200, 90));

    fluid->HideEntity();
    Mesh* const quad = AddQuad({200, 100, 50}, 6);
    quad->PositionEntity(2, 0, 6);
    const test::Frame alone = RenderFrame();
    fluid->ShowEntity();
    fluid->EntityAlpha(0.5f);
    fluid->EntityOrder(1);
    EXPECT_NE(RenderFrame(), alone);
    fluid->HideEntity();
    EXPECT_EQ(RenderFrame(), alone);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Fluids, AllocateNothingInSteadyFrames) {
    camera->CameraRange(1, 50);
    Fluid* const fluid = Fluid::CreateFluid();
    Blob* const blob = Blob::CreateBlob(fluid, 1);
    blob->PositionEntity(0, 0, 6);
    Blob::CreateBlob(fluid, 1)->PositionEntity(1.5f, 0, 6);
    RenderWorld();
    ASSERT_GT(fluid->surf_list.front()->no_verts, 0);
    // The same field and view as before, so the surface is no larger than the last.
    EXPECT_EQ(test::CountAllocations([] { RenderWorld(); }), 0u);
}

}  // namespace
}  // namespace lumora::engine

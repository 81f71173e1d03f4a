#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/core/render/anti_alias.h"
#include "engine/core/scene/light.h"
#include "engine/geometry/csg/csg.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/postfx/post_fx.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr float kFloorDistance = 10;

struct Box {
    Vector min, max;
};

/// Where the ray from `from` along `direction` first enters the box, as a multiple of
/// `direction`; none when it misses or only touches it.
std::optional<float> Enters(const Vector& from, const Vector& direction, const Box& box) {
    float near = 0, far = INFINITY;
    const float starts[] = {from.x, from.y, from.z};
    const float steps[] = {direction.x, direction.y, direction.z};
    const float lows[] = {box.min.x, box.min.y, box.min.z};
    const float highs[] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (steps[axis] == 0) {
            if (starts[axis] <= lows[axis] || starts[axis] >= highs[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lows[axis] - starts[axis]) / steps[axis];
        float t2 = (highs[axis] - starts[axis]) / steps[axis];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
    }
    if (near >= far) return std::nullopt;
    return near;
}

/// Shadows drawn by the engine against shadows found by tracing rays: a white floor, unlit boxes
/// and point lights, seen from a camera at the origin.
class ShadowTest : public SceneTest {
protected:
    ShadowTest() {
        Mesh* floor = AddQuad({255, 255, 255}, kFloorDistance);
        floor->ScaleEntity(20, 20, 1);
        floor->EntityFX(Bits(Fx::kFullBright));
    }

    Mesh* AddBox(const Vector& at, float half = 1) {
        Mesh* cube = Mesh::CreateCube();
        cube->PositionEntity(at.x, at.y, at.z);
        cube->ScaleEntity(half, half, half);
        cube->EntityColor(0, 0, 255);
        cube->EntityFX(Bits(Fx::kFullBright));
        boxes.push_back({at - Vector{half, half, half}, at + Vector{half, half, half}});
        return cube;
    }

    Light* AddLight(const Vector& at) {
        Light* light = Light::CreateLight(Bits(LightType::kPoint));
        light->PositionEntity(at.x, at.y, at.z);
        lights.push_back(at);
        return light;
    }

    /// For each pixel: the number of lights that the boxes hide the floor from, or -1 where a box
    /// is seen.
    std::vector<int> TraceShadows() const {
        std::vector<int> shade;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Vector ray{(static_cast<float>(x) + 0.5f) / kMiddle - 1,
                                 1 - (static_cast<float>(y) + 0.5f) / kMiddle, 1};
                const Vector floor = ray * kFloorDistance;
                const bool box_seen = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
                    const auto t = Enters({}, ray, b);
                    return t && *t < kFloorDistance;
                });
                int hidden = 0;
                for (const Vector& light : lights) {
                    hidden += std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
                        const auto t = Enters(floor, light - floor, b);
                        return t && *t < 1;
                    });
                }
                shade.push_back(box_seen ? -1 : hidden);
            }
        }
        return shade;
    }

    /// Compares every floor pixel with the traced answer, where it is not on an edge of it. Gives
    /// the number of shadowed pixels.
    int ExpectTracedShadows(const Frame& frame) const {
        const std::vector<int> shade = TraceShadows();
        const auto at = [&](int x, int y) {
            return shade[std::clamp(y, 0, kSize - 1) * kSize + std::clamp(x, 0, kSize - 1)];
        };
        int shadowed = 0, wrong = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const int hidden = at(x, y);
                if (hidden < 0) continue;
                shadowed += hidden > 0;
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) edge |= at(x + dx, y + dy) != hidden;
                }
                const int level = static_cast<int>(std::lround(255 * std::pow(0.5, hidden)));
                if (!edge && !testing::Value(frame.At(x, y), IsColor(level, level, level))) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << frame.At(x, y)
                                  << ", not " << level;
                    if (++wrong > 5) return shadowed;
                }
            }
        }
        return shadowed;
    }

    std::vector<Box> boxes;
    std::vector<Vector> lights;
};

TEST_F(ShadowTest, FallsWhereTheLightPutsIt) {
    ShadowObject::CreateShadow(*AddBox({0, 0, 5}));
    AddLight({4, 0, 0});
    EXPECT_EQ(Global3D::Shadows_enabled, 1);
    EXPECT_GT(ExpectTracedShadows(RenderFrame()), 200);
}

TEST_F(ShadowTest, FallsAlsoOnACameraInsideTheVolume) {
    // The box hangs behind the camera, between it and the light.
    ShadowObject::CreateShadow(*AddBox({0, 0, -3}));
    AddLight({0, 0, -8});
    camera->CameraRange(0.5f, 1000);
    EXPECT_GT(ExpectTracedShadows(RenderFrame()), 600);
}

TEST_F(ShadowTest, TwoLightsDarkenTwice) {
    ShadowObject::CreateShadow(*AddBox({0, 0, 5}));
    ShadowObject::CreateShadow(*AddBox({-4, 3, 7}, 0.5f));
    AddLight({3, 0, 0});
    AddLight({3, 2, 0});
    const Frame frame = RenderFrame();
    EXPECT_GT(ExpectTracedShadows(frame), 300);
    EXPECT_GT(frame.Count(IsColor(64, 64, 64)), 20);
}

TEST_F(ShadowTest, FallsAlsoInARenderedTextureAndUnderAntiAliasing) {
    ShadowObject::CreateShadow(*AddBox({0, 0, 5}));
    AddLight({4, 0, 0});
    Texture* texture = Texture::CreateTexture(kSize, kSize, 0);
    texture->CameraToTex(*camera);
    std::vector<std::uint8_t> pixels(std::size_t{4} * kSize * kSize);
    texture->TexToBuffer(pixels.data());
    Frame picture{kSize, kSize, std::vector<Color>(std::size_t{kSize} * kSize)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const std::uint8_t* texel =
                &pixels[4 * static_cast<std::size_t>((kSize - 1 - y) * kSize + x)];
            picture.pixels[y * kSize + x] = {texel[0], texel[1], texel[2]};
        }
    }
    const int shadowed = picture.Count(IsColor(128, 128, 128));
    EXPECT_GT(shadowed, 200);

    AntiAlias(4);
    EXPECT_NEAR(RenderFrame().Count(IsColor(128, 128, 128)), shadowed, 40);
}

TEST_F(ShadowTest, FallsAlsoIntoAPostEffectsPictureWithoutAllocating) {
    ShadowObject::CreateShadow(*AddBox({0, 0, 5}));
    AddLight({4, 0, 0});
    // One pass without a shader shows the picture of pass 0 as it is.
    PostFX* chain = PostFX::CreatePostFX(camera, 1);
    ASSERT_TRUE(chain);
    chain->AddRenderTarget(0, 1, false, 8, 1);
    chain->PostFXBuffer(0, 0, 1, 0);
    EXPECT_GT(ExpectTracedShadows(RenderFrame()), 200);
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0U);
}

TEST_F(ShadowTest, HiddenFarOrShadowlessCastsNothing) {
    Mesh* box = AddBox({0, 0, 5});
    ShadowObject* caster = ShadowObject::CreateShadow(*box);
    Light* light = AddLight({4, 0, 0});
    const auto shadowed = [] { return RenderFrame().Count(IsColor(128, 128, 128)); };
    ASSERT_GT(shadowed(), 200);

    box->HideEntity();
    EXPECT_EQ(shadowed(), 0);
    EXPECT_EQ(caster->Render, 0);
    box->ShowEntity();
    light->cast_shadow = 0;
    EXPECT_EQ(shadowed(), 0);
    light->cast_shadow = 1;
    light->LightRange(3);  // The box is farther away.
    EXPECT_EQ(shadowed(), 0);
    light->LightRange(1000);
    camera->CameraRange(1, 4);  // Beyond the far plane the volume would point back.
    EXPECT_EQ(shadowed(), 0);
    EXPECT_EQ(caster->Render, 0);
    camera->CameraRange(1, 1000);
    EXPECT_GT(shadowed(), 200);
}

TEST_F(ShadowTest, ColorAndCameraSettingsAreKept) {
    ShadowObject::CreateShadow(*AddBox({0, 0, 5}));
    AddLight({4, 0, 0});
    ShadowObject::ShadowColor(255, 0, 0, 255);
    Camera* overlay = Camera::CreateCamera();
    overlay->CameraClsMode(0, 1);
    overlay->CameraViewport(0, 0, 1, 1);
    overlay->EntityOrder(-1);
    const Frame frame = RenderFrame();
    EXPECT_GT(frame.Count(IsColor(255, 0, 0)), 200);
    EXPECT_EQ(overlay->cls_color, 0);
    EXPECT_EQ(overlay->cls_zbuffer, 1);
    EXPECT_EQ(camera->cls_color, 1);
    // The overlay's clear flags still hold in the next frame.
    EXPECT_EQ(RenderFrame(), frame);
}

TEST_F(ShadowTest, AfterThePassAnOrdinarySceneLooksTheSame) {
    // Vertex colours, blending, lighting and a see-through surface: what caches could get wrong.
    const auto ordinary = [&] {
        Mesh* tinted = AddQuad({255, 255, 255}, 3);
        tinted->EntityFX(Bits(Fx::kVertexColors));
        Surface* surface = tinted->GetSurface(1);
        for (int v = 0; v < surface->CountVertices(); ++v) surface->VertexColor(v, 250, 40, 90);
        AddQuad({40, 200, 90}, 2.5f)->EntityAlpha(0.5f);
        Mesh* lit = AddQuad({200, 200, 200}, 4);
        lit->ScaleEntity(2, 2, 1);
        Global3D::AmbientLight(60, 60, 60);
        return std::vector<Mesh*>{tinted};
    };
    ordinary();
    const Frame plain = RenderFrame();

    Mesh* box = AddBox({0, 0, 5});
    ShadowObject* caster = ShadowObject::CreateShadow(*box);
    Light* light = AddLight({4, 0, 0});
    light->LightColor(10, 10, 10);
    RenderWorld();
    caster->FreeShadow();
    box->FreeEntity();
    light->FreeEntity();
    EXPECT_EQ(Global3D::Shadows_enabled, 0);
    EXPECT_EQ(RenderFrame(), plain);
}

TEST_F(ShadowTest, ASteadyFrameAllocatesNothing) {
    ShadowObject::CreateShadow(*Mesh::CreateSphere(16, AddBox({0, 0, 5})));
    AddLight({4, 0, 0});
    AddLight({0, 4, 0});
    for (int frame = 0; frame < 3; ++frame) RenderWorld();
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0U);
}

// ---- The volume ----

using VolumeTest = SceneTest;

int VolumeTriangles(const ShadowObject& caster) {
    int triangles = 0;
    for (const auto& surface : caster.ShadowMesh->surf_list) triangles += surface->CountTriangles();
    return triangles;
}

TEST_F(VolumeTest, ACubeExtrudesItsSilhouetteWithCaps) {
    ShadowObject* caster = ShadowObject::CreateShadow(*Mesh::CreateCube());
    for (const ShadowTriangle& record : caster->Records()) {
        EXPECT_THAT(record.nb_index, testing::Each(testing::Ge(0)));
    }
    // From this corner three faces are lit: six silhouette edges, six unlit triangles.
    ShadowObject::light_x = ShadowObject::light_y = 5;
    ShadowObject::light_z = -5;
    const struct {
        int top_caps, parallel, triangles;
    } cases[] = {{1, 0, 24}, {0, 0, 18}, {1, 1, 18}, {0, 1, 12}};
    for (const auto& c : cases) {
        ShadowObject::top_caps = static_cast<std::uint8_t>(c.top_caps);
        ShadowObject::parallel = c.parallel;
        caster->UpdateCaster();
        EXPECT_EQ(VolumeTriangles(*caster), c.triangles) << c.top_caps << ", " << c.parallel;
    }
    EXPECT_EQ(caster->ShadowVolume(), caster->ShadowMesh->GetSurface(1));

    // A static caster keeps its first volume.
    caster->Static = 1;
    ShadowObject::light_x = -5;
    caster->UpdateCaster();
    EXPECT_EQ(VolumeTriangles(*caster), 12);
}

TEST_F(VolumeTest, ACarvedSolidLinksEveryEdge) {
    // A block with a ball cut out of a corner: an edge without a neighbour would stand in the
    // silhouette from every light, and let light through the volume beside it.
    Mesh* const block = Mesh::CreateCube();
    block->ScaleMesh(1.4f, 1.1f, 1.1f);
    Mesh* const ball = Mesh::CreateSphere(24);
    ball->ScaleEntity(1.1f, 1.1f, 1.1f);
    ball->PositionEntity(1.2f, 0.9f, -0.9f);
    const ShadowObject* caster =
        ShadowObject::CreateShadow(*Mesh::MeshCSG(*block, *ball, CSG::kSubtract));
    ASSERT_GT(caster->CountRecords(), 1000);
    // Where thin pieces fold over one another, four triangles may share an edge, two each way,
    // and the search pairs them only as far as its order allows: the surface is closed there
    // all the same.
    using Point = std::tuple<float, float, float>;
    std::map<std::pair<Point, Point>, int> runs;
    const auto run = [&](int record, int edge, bool back) {
        const Vector from = caster->Corner(record, back ? (edge + 1) % 3 : edge);
        const Vector to = caster->Corner(record, back ? edge : (edge + 1) % 3);
        return std::pair<Point, Point>{{from.x, from.y, from.z}, {to.x, to.y, to.z}};
    };
    for (int record = 0; record < caster->CountRecords(); ++record) {
        for (int edge = 0; edge < 3; ++edge) ++runs[run(record, edge, false)];
    }
    int open = 0;
    for (int record = 0; record < caster->CountRecords(); ++record) {
        for (int edge = 0; edge < 3; ++edge) {
            open += caster->Records()[record].nb_index[edge] == ShadowTriangle::kNone &&
                    runs[run(record, edge, false)] != runs[run(record, edge, true)];
        }
    }
    EXPECT_EQ(open, 0);
}

TEST_F(VolumeTest, AnAnimatedMeshCastsFromItsPose) {
    Mesh* cube = Mesh::CreateCube();
    ShadowObject* caster = ShadowObject::CreateShadow(*cube);
    std::shared_ptr<Surface> pose = cube->surf_list[0]->ClonePositions();
    for (int v = 0; v < pose->CountVertices(); ++v) {
        pose->SetPosition(v, pose->Position(v) * 2 + Vector{0, 5, 0});
    }
    cube->anim_surf_list = {pose};
    cube->anim = 1;
    ShadowObject::light_z = -10;
    caster->UpdateCaster();
    ASSERT_EQ(caster->CountRecords(), cube->surf_list[0]->CountTriangles());
    for (int record = 0; record < caster->CountRecords(); ++record) {
        for (int corner = 0; corner < 3; ++corner) {
            const int vertex = cube->surf_list[0]->TriangleVertex(record, corner);
            EXPECT_EQ(caster->Corner(record, corner), pose->Position(vertex));
            // The cube stays at the origin.
            EXPECT_EQ(caster->WorldCorner(record, corner), pose->Position(vertex));
        }
    }
}

TEST_F(VolumeTest, CornersAreReadFromTheirOwnSurface) {
    // Two surfaces, the second posed, and a corner that names a vertex its surface lacks: it
    // stands at the mesh's origin, as the surface reads it.
    Mesh* mesh = Mesh::CreateMesh();
    Surface* first = mesh->CreateSurface();
    first->AddVertex(0, 0, 0);
    first->AddVertex(1, 0, 0);
    first->AddVertex(0, 1, 0);
    first->AddTriangle(0, 1, 2);
    Surface* second = mesh->CreateSurface();
    second->AddVertex(5, 5, 5);
    second->AddVertex(6, 5, 5);
    second->AddTriangle(1, 0, 7);
    mesh->PositionEntity(0, 0, 10);
    ShadowObject* caster = ShadowObject::CreateShadow(*mesh);
    ASSERT_EQ(caster->CountRecords(), 2);
    EXPECT_EQ(caster->Corner(1, 0), (Vector{6, 5, 5}));
    EXPECT_EQ(caster->Corner(1, 2), Vector{});

    std::shared_ptr<Surface> pose = second->ClonePositions();
    pose->SetPosition(1, {7, 8, 9});
    mesh->anim_surf_list = {first->ClonePositions(), pose};
    mesh->anim = 1;
    caster->UpdateCaster();
    EXPECT_EQ(caster->Corner(0, 1), (Vector{1, 0, 0}));
    EXPECT_EQ(caster->Corner(1, 0), (Vector{7, 8, 9}));
    EXPECT_EQ(caster->WorldCorner(1, 0), (Vector{7, 8, 19}));
    EXPECT_EQ(caster->WorldCorner(1, 2), (Vector{0, 0, 10}));
}

TEST_F(VolumeTest, LargeVolumesGoOnInFurtherSurfaces) {
    // 5000 separate triangles that face away from the light: 18 vertices each.
    Mesh* mesh = Mesh::CreateMesh();
    Surface* surface = mesh->CreateSurface();
    for (int i = 0; i < 5000; ++i) {
        const int column = i % 100, row = i / 100;
        const auto x = static_cast<float>(column), y = static_cast<float>(row);
        const int first = surface->AddVertex(x, y, 0);
        surface->AddVertex(x + 0.5f, y, 0);
        surface->AddVertex(x, y + 0.5f, 0);
        surface->AddTriangle(first, first + 1, first + 2);
    }
    ShadowObject* caster = ShadowObject::CreateShadow(*mesh);
    ShadowObject::light_z = -10;
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        caster->UpdateCaster();
        ASSERT_EQ(caster->ShadowMesh->CountSurfaces(), 2);
        EXPECT_EQ(VolumeTriangles(*caster), 5000 * 8);
        EXPECT_EQ(caster->ShadowVolume()->CountVertices(), 65536 / 18 * 18);
        for (const auto& part : caster->ShadowMesh->surf_list) {
            const auto corners = part->DrawableCorners();
            EXPECT_EQ(std::ssize(corners), 3 * part->CountTriangles());
        }
    }
}

/// The neighbour search as a plain search over all pairs.
std::vector<std::array<int, 3>> NeighboursByPairs(const ShadowObject& caster) {
    const auto count = static_cast<std::size_t>(caster.CountRecords());
    const auto v = [&](std::size_t record, int corner) {
        return caster.Corner(static_cast<int>(record), corner);
    };
    std::vector<std::array<int, 3>> links(count, {-1, -1, -1});
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            for (int m = 0; m < 3; ++m) {
                if (links[j][m] != -1) continue;
                for (int k = 0; k < 3; ++k) {
                    if (links[i][k] == -1 && v(i, k) == v(j, (m + 1) % 3) &&
                        v(i, (k + 1) % 3) == v(j, m)) {
                        links[i][k] = static_cast<int>(j);
                        links[j][m] = static_cast<int>(i);
                        break;
                    }
                }
            }
        }
    }
    return links;
}

TEST_F(VolumeTest, NeighboursAreThoseOfASearchOverAllPairs) {
    std::mt19937 random(8);
    for (int run = 0; run < 20; ++run) {
        // Corners on a small grid, with -0 beside 0, so that edges are shared often, also by more
        // than two triangles and in the same direction.
        Mesh* mesh = Mesh::CreateMesh();
        for (int s = 0; s < 2; ++s) {
            Surface* surface = mesh->CreateSurface();
            for (int v = 0; v < 12; ++v) {
                const auto coordinate = [&] {
                    const int cell = static_cast<int>(random() % 3);
                    return cell == 0 && random() % 2 ? -0.0f : static_cast<float>(cell);
                };
                surface->AddVertex(coordinate(), coordinate(), 0);
            }
            for (int t = 0; t < 40; ++t) {
                surface->AddTriangle(static_cast<int>(random() % 12),
                                     static_cast<int>(random() % 12),
                                     static_cast<int>(random() % 12));
            }
        }
        ShadowObject* caster = ShadowObject::CreateShadow(*mesh);
        caster->Init();  // A second time starts afresh.
        ASSERT_EQ(caster->CountRecords(), 80);
        EXPECT_EQ(caster->cnt_tris, 79);
        const auto expected = NeighboursByPairs(*caster);
        for (int r = 0; r < caster->CountRecords(); ++r) {
            EXPECT_EQ(caster->Records()[r].nb_index, expected[r]) << "run " << run << ", " << r;
        }
    }
}

TEST_F(VolumeTest, FreedMeshesTakeTheirCastersOutOfTheList) {
    Mesh* mesh = Mesh::CreateCube();
    ShadowObject* orphan = ShadowObject::CreateShadow(*mesh);
    ShadowObject* lost_volume = ShadowObject::CreateShadow(*Mesh::CreateCube());
    ShadowObject* kept = ShadowObject::CreateShadow(*Mesh::CreateCube());
    EXPECT_EQ(Global3D::Shadows_enabled, 1);
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(ShadowObject::midStencilVal, (bits - 1) ^ 2);
    if (bits == 8) {
        EXPECT_EQ(ShadowObject::midStencilVal, 5);
    }

    mesh->FreeEntity();
    lost_volume->ShadowMesh->FreeEntity();
    Light::CreateLight()->PositionEntity(0, 0, -5);
    RenderWorld();
    EXPECT_EQ(ShadowObject::Casters().size(), 1);
    EXPECT_EQ(ShadowObject::Casters().front(), kept);
    orphan->FreeShadow();
    lost_volume->FreeShadow();
    EXPECT_EQ(Global3D::Shadows_enabled, 1);

    // Taken out, it is not drawn and not counted, but it can still be freed.
    ShadowObject::RemoveShadowfromMesh(*kept->Parent);
    EXPECT_TRUE(ShadowObject::Casters().empty());
    EXPECT_EQ(Global3D::Shadows_enabled, 1);
    const Ref<Mesh> volume = kept->ShadowMesh;
    kept->FreeShadow();
    EXPECT_EQ(Global3D::Shadows_enabled, 0);
    EXPECT_EQ(volume.get(), nullptr);
    EXPECT_EQ(ShadowObject::store.size(), 0);
}

}  // namespace
}  // namespace lumora::test

#include "engine/geometry/mesh/surface.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "engine/geometry/mesh/quad.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/support/gl_test.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

void AddUnitQuad(Surface& surface) { AddQuad(surface, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}); }

std::vector<int> Drawn(const Surface& surface) {
    return {surface.DrawableCorners().begin(), surface.DrawableCorners().end()};
}

Vector Uvw(const Surface& s, int vertex, int set) {
    return {s.VertexU(vertex, set), s.VertexV(vertex, set), s.VertexW(vertex, set)};
}

TEST(SurfaceTest, StoresForGlAndReadsBackAsGiven) {
    Surface surface;
    EXPECT_EQ(surface.AddVertex(1, 2, 3, 0.5f, 0.25f, 9), 0);
    surface.VertexNormal(0, 4, 5, 6);
    surface.VertexColor(0, 255, 0, 51, 0.5f);
    EXPECT_THAT(surface.vert_coords, ElementsAre(1, 2, -3, 0, 0, 0));
    EXPECT_THAT(surface.vert_norm, ElementsAre(4, 5, -6, 0, 0, 0));
    EXPECT_EQ(surface.VertexZ(0), 3);
    EXPECT_EQ(surface.VertexNZ(0), 6);
    EXPECT_FLOAT_EQ(surface.VertexBlue(0), 51);
    EXPECT_EQ(Uvw(surface, 0, 0), (Vector{0.5f, 0.25f, 0}));
    EXPECT_EQ(Uvw(surface, 0, 1), Vector{});

    surface.AddVertex(1, 4, 3);
    surface.AddVertex(4, 2, 3);
    EXPECT_EQ(surface.AddVertex(0, 0, 0), 3);
    EXPECT_EQ(surface.vert_array_size, 8);
    EXPECT_EQ(surface.AddTriangle(0, 1, 2), 1);
    EXPECT_THAT(Drawn(surface), ElementsAre(2, 1, 0));
    EXPECT_EQ(surface.TriangleVertex(0, 2), 2);
    EXPECT_EQ(surface.TriangleNormal(0), (Vector{0, 0, -6}));
}

TEST(SurfaceTest, NumbersThatNameNothingChangeNothing) {
    Surface surface;
    AddUnitQuad(surface);
    const auto before = surface.Clone();
    for (const int bad : {-1, 4, 1 << 30}) {
        surface.VertexCoords(bad, 1, 1, 1);
        surface.VertexColor(bad, 1, 1, 1);
        surface.VertexTexCoords(bad, 1, 1, 1, 2);
        surface.RemoveTri(bad);
        EXPECT_EQ(surface.VertexAlpha(bad) + surface.TriangleNZ(bad), 0);
        EXPECT_EQ(surface.TriangleVertex(1, bad) + surface.TriangleVertex(bad, 1), 0);
    }
    EXPECT_EQ(surface.AddTriangle(70000, 1, 2) + surface.AddTriangle(0, 1, -1), 0);
    surface.ClearSurface(2, 2);
    EXPECT_EQ(surface.vert_coords, before->vert_coords);
    EXPECT_EQ(surface.vert_col, before->vert_col);
    EXPECT_EQ(surface.vert_tex_coords1, before->vert_tex_coords1);
    EXPECT_EQ(surface.tris, before->tris);
}

TEST(SurfaceTest, RemovingATriangleClosesTheGap) {
    Surface surface;
    for (int i = 1; i <= 4; ++i) surface.AddTriangle(i, i, i);
    surface.reset_vbo = 0;
    surface.RemoveTri(1);
    EXPECT_THAT(surface.tris, ElementsAre(1, 1, 1, 3, 3, 3, 4, 4, 4, 0, 0, 0));
    EXPECT_EQ(surface.no_tris, 3);
    EXPECT_EQ(surface.tri_array_size, 4);
    EXPECT_EQ(surface.reset_vbo, -1);
}

TEST(SurfaceTest, ATriangleIsDrawnOnlyWhileAllItsVerticesExist) {
    Surface surface;
    surface.AddTriangle(0, 1, 4);
    AddUnitQuad(surface);
    EXPECT_THAT(Drawn(surface), ElementsAre(2, 1, 0, 3, 2, 0));
    surface.AddVertex(0, 0, 0);
    EXPECT_EQ(Drawn(surface).size(), 9u);

    surface.RemoveTri(0);
    surface.AddTriangle(0, 1, 5);
    EXPECT_EQ(Drawn(surface).size(), 6u) << "the same counts, but other triangles";
    surface.ClearSurface(1, 0);
    EXPECT_THAT(Drawn(surface), IsEmpty());
}

TEST(SurfaceTest, CountsThatOutrunTheArraysAreNotBelieved) {
    Surface surface;
    AddUnitQuad(surface);
    surface.no_verts = surface.no_tris = 1000;
    surface.vert_coords.resize(12);
    surface.vert_norm.resize(11);
    surface.tris.resize(7);
    surface.UpdateNormals();
    surface.Flip();
    surface.SurfaceAlpha(0);
    EXPECT_EQ(surface.Values(SurfaceArray::kColors).size(), 16u);
    EXPECT_THAT(surface.Values(SurfaceArray::kNormals), IsEmpty());
    EXPECT_THAT(Drawn(surface), ElementsAre(0, 1, 2, 0, 2, 3));
}

TEST(SurfaceTest, TheSecondTextureSetWidensAndStaysWide) {
    Surface surface;
    AddUnitQuad(surface);
    surface.VertexTexCoords(3, 1, 2, 9, 1);
    EXPECT_EQ(Uvw(surface, 3, 2), (Vector{1, 2, 0}));
    surface.VertexTexCoords(2, 3, 4, 5, 2);
    for (int i = 0; i < 5; ++i) AddUnitQuad(surface);
    EXPECT_EQ(Uvw(surface, 3, 2), (Vector{1, 2, 0}));
    EXPECT_EQ(Uvw(*surface.Clone(), 2, 2), (Vector{3, 4, 5}));
    EXPECT_EQ(Uvw(surface, 2, 1), (Vector{3, 4, 0}));

    surface.VertexCoords(0, 3, 0, 0);
    surface.UpdateTexCoords();
    EXPECT_EQ(Uvw(surface, 2, 2), (Vector{0.5f, 1, 0}));

    // A narrow surface that takes in a wide one widens too.
    Surface narrow;
    AddUnitQuad(narrow);
    narrow.Append(surface);
    EXPECT_EQ(narrow.Width(SurfaceArray::kTexCoords1), 3);
    EXPECT_EQ(Uvw(narrow, 4 + 2, 2), (Vector{0.5f, 1, 0}));
    EXPECT_EQ(Uvw(narrow, 2, 2), Vector{});
}

TEST(SurfaceTest, NormalsAreSharedByVerticesAMillionthApart) {
    // Many offsets, so that the pair also straddles whatever grid finds it.
    for (int step = 0; step < 100; ++step) {
        const float z = static_cast<float>(step) * 3e-7f;
        for (const float gap : {5e-7f, 2e-6f}) {
            Surface surface;
            AddQuad(surface, {1, 0, 0}, {0, 1, 0}, {});
            AddQuad(surface, {5, 0, 0}, {0, 0, 5}, {});
            surface.VertexCoords(1, 0, 0, z);
            surface.VertexCoords(5, 0, 0, z + gap);
            surface.VertexCoords(2, 1, -0.5f, 0);
            surface.VertexCoords(6, 5, 0, -1);
            surface.UpdateNormals();
            const Vector expected = gap < 1e-6f ? Vector{0, 1, -1}.Normalized() : Vector{0, 0, -1};
            ASSERT_THAT(surface.Normal(1), IsCloseTo(expected)) << z << " + " << gap;
        }
    }
}

TEST(SurfaceTest, BadTrianglesSpoilNoNormals) {
    Surface surface;
    AddQuad(surface, {1, 0, 0}, {0, 1, 0}, {});
    const int nearly_first = surface.AddVertex(-1, -1, 5e-7f);
    const int lost = surface.AddVertex(NAN, 0, 0);
    const int on_the_edge = surface.AddVertex(-1, 0, 0);
    surface.VertexNormal(on_the_edge, 7, 0, 0);
    surface.AddTriangle(0, nearly_first, 1);
    surface.AddTriangle(0, on_the_edge, 1);
    surface.AddTriangle(0, lost, 1);
    surface.AddTriangle(0, 99, 1);
    surface.UpdateNormals();
    EXPECT_EQ(surface.Normal(0), (Vector{0, 0, -1}));
    EXPECT_EQ(surface.Normal(on_the_edge), (Vector{7, 0, 0}));
}

TEST(SurfaceTest, LivesWhileItIsListedOrFreeStanding) {
    const Ref<Surface> surface = Surface::NewSurface();
    SurfaceList first, second;
    surface->AddTo(first);
    surface->AddTo(second);
    surface->FreeSurface();
    surface->RemoveFrom(first);
    surface->RemoveFrom(second);
    ASSERT_NE(surface.get(), nullptr);

    const Ref<Surface> copy = surface->Copy();
    copy->AddTo(first);
    first.clear();
    surface->FreeSurface();
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(surface.get(), nullptr);
}

class SurfaceBuffers : public test::GlTest {
protected:
    template <class T = float>
    std::vector<T> Uploaded(SurfaceArray array) const {
        glBindBuffer(GL_ARRAY_BUFFER, surface.Buffer(array));
        GLint size = 0;
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        std::vector<T> values(size / sizeof(T));
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, size, values.data());
        return values;
    }

    SurfaceBuffers() { gl::BeginContext(); }
    ~SurfaceBuffers() override { gl::EndContext(); }

    Surface surface;
};

TEST_F(SurfaceBuffers, MirrorWhatIsSafeToDrawAndUploadOnlyChanges) {
    AddUnitQuad(surface);
    surface.AddTriangle(0, 1, 9);
    surface.UpdateTexCoords();
    surface.vert_norm.clear();
    surface.UpdateVBO();
    EXPECT_EQ(Uploaded(SurfaceArray::kTexCoords1).size(), 12u);
    EXPECT_THAT(Uploaded(SurfaceArray::kNormals), IsEmpty());
    EXPECT_THAT(Uploaded<std::uint16_t>(SurfaceArray::kTriangles), ElementsAre(2, 1, 0, 3, 2, 0));

    surface.vert_coords[0] = 5;
    surface.SurfaceRed(0);
    surface.UpdateVBO();
    EXPECT_EQ(Uploaded(SurfaceArray::kPositions)[0], -1);
    EXPECT_EQ(Uploaded(SurfaceArray::kColors)[0], 0);

    const unsigned old_name = surface.Buffer(SurfaceArray::kColors);
    surface.FreeVBO();
    EXPECT_FALSE(glIsBuffer(old_name));
    surface.UpdateVBO();
    EXPECT_THAT(Uploaded(SurfaceArray::kPositions),
                ElementsAreArray(surface.vert_coords.data(), 12));
}

}  // namespace
}  // namespace lumora::engine

#include <gmock/gmock.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/scene/brush.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/native/b3d_reader.h"
#include "tests/engine/loaders/model_test.h"
#include "tests/engine/scene_test.h"
#include "tests/models/model_files.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"

namespace lumora::test {
namespace {

using namespace engine;

using Loader = Mesh* (*)(const std::string&, Entity*);

constexpr Color kPaint{255, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBackground{0, 0, 0};

class NativeReaders : public SceneTest {
protected:
    NativeReaders() { WriteSampleModels(folder); }

    /// Looks at the front of the model, which stands 3 units ahead with its middle on the axis.
    static Frame Picture(Mesh& model, const std::string& name) {
        model.PositionEntity(-1.5f, -2, 3);
        Frame frame = RenderFrame();
        frame.SavePng(testing::TempDir() + "native_" + name + ".png");
        return frame;
    }

    const TempFolder folder;
};

struct Case {
    const char* file;
    Loader load;
    const char* loader;
    int meshes, vertices;
    bool textured, painted;
};

// The asymmetric model: two boxes of 12 triangles, reaching from the origin to (3, 4, 2).
const Case kCases[] = {
    {"model.b3d", Mesh::LoadAnimMesh, "anim", 2, 48, true, true},
    {"model.b3d", Mesh::LoadMesh, "still", 1, 48, true, true},
    {"MODEL.3DS", Mesh::LoadAnimMesh, "upper", 1, 72, true, true},
    {"Model.Md2", Mesh::LoadAnimMesh, "upper", 1, 48, false, false},
    {"MODEL.X", Mesh::LoadMesh, "upper", 1, 72, true, true},
    {"model.3ds", Mesh::LoadMesh, "still", 1, 72, true, true},
    {"model.3ds", Mesh::LoadAnimMesh, "anim", 1, 72, true, true},
    {"model.x", Mesh::LoadMesh, "still", 1, 72, true, true},
    {"model.md2", Mesh::LoadAnimMesh, "anim", 1, 48, false, false},
    {"model.md2", Mesh::LoadMesh, "still", 1, 48, false, false},
};

TEST_F(NativeReaders, ShowTheAsymmetricModelFromOutside) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.loader);
        const std::string path = folder.PathOf(c.file);
        if (std::string(c.loader) == "upper") {
            std::string lower = c.file;
            for (char& letter : lower) letter = static_cast<char>(std::tolower(letter));
            std::filesystem::copy_file(folder.PathOf(lower), path);
        }
        Mesh* const model = c.load(path, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetParent(), nullptr);
        // The materials live on in the surfaces alone.
        EXPECT_TRUE(Brush::brush_list.empty());
        const ModelCounts counts = CountsOf(*model);
        EXPECT_EQ(counts.meshes, c.meshes);
        EXPECT_EQ(counts.vertices, c.vertices);
        EXPECT_EQ(counts.triangles, 24);
        EXPECT_TRUE(IsSound(*model));
        const WorldBounds bounds = BoundsOf(*model);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.low[axis], 0, 0.02f) << axis;
            EXPECT_NEAR(bounds.high[axis], (Vector{3, 4, 2}[axis]), 0.02f) << axis;
        }

        // The body's front shows its skin the right way round; the tower stands to the right.
        const Frame frame = Picture(*model, std::string(c.loader) + "_" + c.file);
        EXPECT_THAT(frame.At(21, 50), IsColor(c.textured ? kSkinBottomLeft : kWhite));
        EXPECT_THAT(frame.At(42, 45), IsColor(c.textured ? kSkinTopRight : kWhite));
        EXPECT_THAT(frame.At(42, 26), IsColor(c.painted ? kPaint : kWhite));
        EXPECT_THAT(frame.At(21, 21), IsColor(kBackground));
        model->FreeEntity();
        EXPECT_EQ(Entity::store.size(), 1);  // The camera.
    }
}

TEST_F(NativeReaders, KeepTheHierarchyOfAB3DFile) {
    Mesh* const body = Mesh::LoadAnimMesh(folder.PathOf("model.b3d"), camera);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetParent(), camera);
    EXPECT_EQ(body->EntityName(), "body");
    EXPECT_EQ(body->EntityClass(), "Mesh");
    ASSERT_EQ(body->CountChildren(), 1);
    const Entity* const tower = body->GetChild(1);
    EXPECT_EQ(tower->EntityName(), "tower");
    EXPECT_EQ(tower->LocalPosition(), (Vector{2, 1, 0}));
    EXPECT_EQ(body->CountSurfaces(), 2);
    const Brush& skin = body->GetSurface(2)->brush;
    EXPECT_EQ(skin.name, "skin");
    ASSERT_NE(skin.GetBrushTexture(0), nullptr);
    EXPECT_EQ(body->GetSurface(1)->brush.name, "paint");
    EXPECT_EQ(body->GetSurface(1)->brush.GetBrushTexture(0), nullptr);
}

TEST_F(NativeReaders, FindATextureWhoseNameDiffersInCase) {
    std::filesystem::rename(folder.PathOf("skin.png"), folder.PathOf("SKIN.PNG"));
    Mesh* const model = Mesh::LoadMesh(folder.PathOf("model.3ds"), nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_THAT(Picture(*model, "case").At(21, 50), IsColor(kSkinBottomLeft));
}

TEST_F(NativeReaders, LoadAModelAndItsTextureFromAnArchive) {
    RunCommand({"zip", "-q", "-j", folder.PathOf("models.zip"), folder.PathOf("model.b3d"),
                folder.PathOf("model.3ds"), folder.PathOf("model.x"), folder.PathOf("skin.png")});
    std::filesystem::remove(folder.PathOf("skin.png"));
    for (const char* name : {"model.b3d", "model.3ds", "model.x"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(folder.PathOf(name));
        Mesh* const model = Mesh::LoadMesh("zip::" + folder.PathOf("models.zip/") + name, nullptr);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(CountsOf(*model).triangles, 24);
        EXPECT_THAT(Picture(*model, std::string("zip_") + name).At(21, 50),
                    IsColor(kSkinBottomLeft));
        model->FreeEntity();
    }
}

TEST_F(NativeReaders, GiveNullForAFileThatIsNotThere) {
    const std::string output = CaptureStdout([&] {
        for (const char* name : {"missing.b3d", "missing.3ds", "missing.md2", "missing.x"}) {
            EXPECT_EQ(Mesh::LoadMesh(folder.PathOf(name), nullptr), nullptr) << name;
            EXPECT_EQ(Mesh::LoadAnimMesh(folder.PathOf(name), nullptr), nullptr) << name;
        }
    });
    EXPECT_THAT(output, testing::HasSubstr("Error: Can't Find Resource File: "));
    EXPECT_EQ(Entity::store.size(), 1);  // The camera.
}

TEST_F(NativeReaders, TellOtherFilesApart) {
    Bytes md2 = MakeMD2File(AsymmetricModel());
    md2[4] = 7;  // The version.
    Bytes three_ds = Make3DSFile(AsymmetricModel());
    three_ds.push_back(0);  // Longer than its main chunk says.
    Bytes x = MakeXFile(AsymmetricModel());
    x[8] = 'b';  // "bin ": binary, which is not read.
    EXPECT_EQ(Mesh::LoadAnimMesh(folder.Write("v7.md2", md2), nullptr), nullptr);
    EXPECT_EQ(Mesh::LoadMesh(folder.Write("long.3ds", three_ds), nullptr), nullptr);
    EXPECT_EQ(Entity::store.size(), 1);
    // A DirectX file that is not text stands in as the cube, at the top level.
    Mesh* const cube = Mesh::LoadMesh(folder.Write("binary.x", x), camera);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetParent(), nullptr);
    EXPECT_EQ(CountsOf(*cube).triangles, 12);
}

TEST_F(NativeReaders, TrimVertsKeepsTheRangeThatTheTrianglesUse) {
    Mesh* const mesh = Mesh::CreateMesh();
    Surface& surface = *mesh->CreateSurface();
    for (int v = 0; v < 6; ++v) surface.AddVertex(static_cast<float>(v), 0, 0);
    surface.AddTriangle(2, 4, 3);
    surface.vmin = 2;
    surface.vmax = 4;
    TrimVerts(surface);
    EXPECT_EQ(surface.CountVertices(), 3);
    EXPECT_EQ(surface.VertexX(0), 2);
    EXPECT_EQ(surface.Corners(0), (std::array{0, 2, 1}));
    EXPECT_TRUE(IsSound(*mesh));
    surface.vmax = 7;  // Beyond the vertices: nothing changes.
    TrimVerts(surface);
    EXPECT_EQ(surface.CountVertices(), 3);
}

TEST_F(NativeReaders, PlayTheFramesOfAnMD2Model) {
    Mesh* const model = Mesh::LoadAnimMesh(folder.PathOf("model.md2"), nullptr);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->anim, 2);
    EXPECT_EQ(model->anim_seqs_last[0], 2);
    EXPECT_EQ(model->CountSurfaces(), 1);
    // Frame f stands f units further along x; a time between frames lies between them.
    for (const float time : {0.0f, 1.0f, 2.0f, 1.5f}) {
        model->SetAnimTime(time);
        const Surface& pose = *model->anim_surf_list.front();
        float low = 1e30f;
        for (int v = 0; v < pose.CountVertices(); ++v) low = std::min(low, pose.Position(v).x);
        EXPECT_NEAR(low, time, 0.02f) << time;
    }
    model->SetAnimTime(1);
    model->PositionEntity(-2.5f, -2, 3);  // Frame 1 reaches from x = 1 to 4.
    EXPECT_THAT(RenderFrame().At(21, 50), IsColor(kWhite));
    model->SetAnimTime(0);
    EXPECT_THAT(RenderFrame().At(13, 50), IsColor(kWhite));
}

TEST_F(NativeReaders, ScaleEveryFrameOfAnMD2Model) {
    Mesh* const model = Mesh::LoadAnimMesh(folder.PathOf("model.md2"), nullptr);
    ASSERT_NE(model, nullptr);
    model->ScaleMesh(2, 2, 2);
    model->SetAnimTime(2);
    const Surface& pose = *model->anim_surf_list.front();
    float low = 1e30f;
    for (int v = 0; v < pose.CountVertices(); ++v) low = std::min(low, pose.Position(v).x);
    EXPECT_NEAR(low, 4, 0.05f);
}

/// A square of a red and a green triangle, which faces the camera when it stands 2 ahead, under
/// frames with these matrices, the outermost first.
std::string MirrorFixture(std::initializer_list<const char*> matrices) {
    std::string text = "xof 0302txt 0032\n";
    for (const char* matrix : matrices) {
        text += "Frame {\nFrameTransformMatrix { " + std::string(matrix) + ";; }\n";
    }
    text += R"(Mesh {
        4; -1;-1;2;, -1;1;2;, 1;1;2;, 1;-1;2;;
        2; 3;0,1,2;, 3;0,2,3;;
        MeshNormals { 4; 0;0;-1;, 0;0;-1;, 0;0;-1;, 0;0;-1;;  2; 3;0,1,2;, 3;0,2,3;; }
        MeshMaterialList { 2; 2; 0,1;;
            Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; }
            Material { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; } }
    })";
    for (std::size_t i = 0; i < matrices.size(); ++i) text += "\n}";
    return text;
}

TEST_F(NativeReaders, ShowADirectXModelUnderMirroringFramesFromOutside) {
    constexpr const char* kIdentity = "1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1";
    constexpr const char* kMirrorX = "-1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1";
    constexpr const char* kMirrorY = "1,0,0,0, 0,-1,0,0, 0,0,1,0, 0,0,0,1";
    // Within the square, left above and right below its first diagonal, and the other way round.
    constexpr std::array<int, 2> kTopLeft{20, 20}, kBottomRight{44, 44}, kTopRight{44, 20},
        kBottomLeft{20, 44};
    struct MirrorCase {
        const char* name;
        std::initializer_list<const char*> matrices;
        std::array<int, 2> red, green;
    };
    const MirrorCase cases[] = {
        {"plain", {kIdentity}, kTopLeft, kBottomRight},
        {"mirrored", {kMirrorX}, kTopRight, kBottomLeft},
        {"mirrored_in_inner_frame", {kIdentity, kMirrorY}, kBottomLeft, kTopRight},
        // Two mirrors make a half turn, which winds as the file does.
        {"mirrored_twice", {kMirrorX, kMirrorY}, kBottomRight, kTopLeft},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path =
            folder.Write(std::string(c.name) + ".x", MirrorFixture(c.matrices));
        Mesh* const model = Mesh::LoadMesh(path, nullptr);
        ASSERT_NE(model, nullptr);
        const Frame frame = RenderFrame();
        frame.SavePng(testing::TempDir() + "native_x_" + c.name + ".png");
        EXPECT_THAT(frame.At(c.red[0], c.red[1]), IsColor(255, 0, 0));
        EXPECT_THAT(frame.At(c.green[0], c.green[1]), IsColor(0, 255, 0));
        EXPECT_THAT(frame.At(4, 4), IsColor(kBackground));
        model->FreeEntity();
    }
}

TEST_F(NativeReaders, LoadAModelOfMoreThan65536VerticesWhole) {
    const TestModel grid = GridModel(257, 257);
    const int vertices = 257 * 257;
    const int triangles = 2 * 256 * 256;
    for (const auto& [name, bytes] :
         {std::pair{"grid.b3d", MakeB3DFile(grid)}, std::pair{"grid.3ds", Make3DSFile(grid)},
          std::pair{"grid.x", MakeXFile(grid)}}) {
        SCOPED_TRACE(name);
        Mesh* const model = Mesh::LoadMesh(folder.Write(name, bytes), nullptr);
        ASSERT_NE(model, nullptr);
        const ModelCounts counts = CountsOf(*model);
        EXPECT_GE(counts.vertices, vertices);
        EXPECT_EQ(counts.triangles, triangles);
        EXPECT_GE(counts.surfaces, 2);
        EXPECT_TRUE(IsSound(*model));
        const WorldBounds bounds = BoundsOf(*model);
        EXPECT_EQ(bounds.low, (Vector{0, 0, 0}));
        EXPECT_EQ(bounds.high, (Vector{256, 0, 256}));
        model->FreeEntity();
    }
}

}  // namespace
}  // namespace lumora::test

// Models of every format that the wrapper-level readers know, through both load commands.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/geometry/texture/texture.h"
#include "engine/loaders/formats/3ds/3ds_chunk_ids.h"
#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/wrapped/meshes/3ds.h"
#include "platform/io/path.h"
#include "tests/commands/loaders/loaded_model.h"
#include "tests/support/allocated_bytes.h"
#include "tests/support/captured_output.h"
#include "tests/support/process.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct ReaderCase {
    std::string file;  ///< Of `SampleModelFiles`.
    LoadCommand command;
    int meshes;     ///< In the loaded hierarchy.
    int surfaces;   ///< Of all its meshes together.
    bool textured;  ///< The reader loads textures.
    /// The reader negates z, as OBJ files need.
    bool mirrors_z = false;
};

std::ostream& operator<<(std::ostream& out, const ReaderCase& c) {
    return out << c.file << (c.command == LoadCommand::kLoadMesh ? " LoadMesh" : " LoadAnimMesh");
}

class ModelLoadTest : public CommandTest {
protected:
    static constexpr Color kSkinColor{0, 255, 0};

    ModelLoadTest() {
        for (const ModelFile& file : SampleModelFiles()) folder.Write(file.name, file.bytes);
        folder.Write("skin.png", MakeTgaFile(Frame{4, 4, std::vector(16, kSkinColor)}));
        // Lit from the camera only, so that a face turned away is black.
        AmbientLight(0, 0, 0);
        CreateLight(1);
        // MD2 files keep the model's axes here.
        MatrixMD2(1, 0, 0, 0, 1, 0, 0, 0, 1);
    }

    TempFolder folder;
};

class EveryReader : public ModelLoadTest, public testing::WithParamInterface<ReaderCase> {};

TEST_P(EveryReader, TheAsymmetricModelHasItsCountsBoundsMaterialsAndOutside) {
    const ReaderCase& c = GetParam();
    const WorldCensus before = WorldCensus::Take();
    const auto model = Load(c.command, folder.PathOf(c.file));
    ASSERT_TRUE(model);
    const ModelSummary summary = Summarise(model);
    EXPECT_TRUE(summary.sound);
    EXPECT_EQ(summary.meshes, c.command == LoadCommand::kLoadMesh ? 1 : c.meshes);
    EXPECT_EQ(summary.surfaces, c.surfaces);
    if (c.command == LoadCommand::kLoadMesh) {
        // The one mesh keeps each surface of the hierarchy whole, neither merged nor split.
        const auto hierarchy = Load(LoadCommand::kLoadAnimMesh, folder.PathOf(c.file));
        ASSERT_TRUE(hierarchy);
        EXPECT_EQ(summary.surface_triangles, Summarise(hierarchy).surface_triangles);
        FreeEntity(hierarchy);
    }
    EXPECT_EQ(summary.triangles, 24);
    constexpr float kRounding = 0.02f;
    const float depth = c.mirrors_z ? -2.0f : 2.0f;
    const std::array low = {0.0f, 0.0f, std::min(0.0f, depth)};
    const std::array high = {3.0f, 4.0f, std::max(0.0f, depth)};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(summary.min[axis], low[axis], kRounding) << axis;
        EXPECT_NEAR(summary.max[axis], high[axis], kRounding) << axis;
    }
    if (c.surfaces > 1) {
        // Red paint on the sides; the skin's texture on the two z faces.
        const auto paint = SurfacesOfColor(model, 255, 0, 0);
        const auto skin = SurfacesOfColor(model, 255, 255, 255);
        ASSERT_FALSE(paint.empty() || skin.empty());
        EXPECT_EQ(CountTriangles(paint), 20);
        EXPECT_EQ(CountTriangles(skin), 4);
        const auto brush = GetSurfaceBrush(skin.front());
        EXPECT_EQ(static_cast<bool>(GetBrushTexture(brush)), c.textured);
        FreeBrush(brush);
    }

    // From the front the body's skin shows, lit; a model turned inside out would show the back
    // faces, which look away from the light.
    PositionEntity(model, -1.5f, -2, c.mirrors_z ? 6.0f : 4.0f);
    const Frame picture = RenderFrame();
    picture.SavePng(std::filesystem::temp_directory_path() /
                    ("model_" + std::filesystem::path(c.file).extension().string().substr(1) +
                     (c.command == LoadCommand::kLoadMesh ? "_static" : "_anim") + ".png"));
    // The middle of the body's front, below the tower.
    EXPECT_THAT(picture.At(kSize / 2, kSize / 2 + 8),
                c.textured ? IsColor(kSkinColor) : IsColor(255, 255, 255));

    FreeEntity(model);
    EXPECT_EQ(WorldCensus::Take().entities, before.entities);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, EveryReader,
    testing::Values(ReaderCase{"model.b3d", LoadCommand::kLoadMesh, 2, 3, true},
                    ReaderCase{"model.b3d", LoadCommand::kLoadAnimMesh, 2, 3, true},
                    ReaderCase{"model.obj", LoadCommand::kLoadMesh, 3, 2, true, true},
                    ReaderCase{"model.obj", LoadCommand::kLoadAnimMesh, 3, 2, true, true},
                    ReaderCase{"model.3ds", LoadCommand::kLoadMesh, 4, 3, true, true},
                    ReaderCase{"model.3ds", LoadCommand::kLoadAnimMesh, 4, 3, true, true},
                    ReaderCase{"model.md2", LoadCommand::kLoadMesh, 1, 1, false},
                    ReaderCase{"model.md2", LoadCommand::kLoadAnimMesh, 1, 1, false}));

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(ModelLoadTest, AModelOfMoreThan65536VerticesLoadsWhole) {
    // 300 by 220 vertices: 66,000, which no single surface can hold. The 3DS file needs several
    // objects for them.
    const TestModel grid = GridModel(300, 220);
    for (const std::string& path : {folder.Write("grid.obj", MakeObjFile(grid)),
                                    folder.Write("grid.3ds", Make3DSFile(grid))}) {
        for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
            SCOPED_TRACE(path);
            const auto model = Load(command, path);
            ASSERT_TRUE(model);
            const ModelSummary summary = Summarise(model);
            EXPECT_TRUE(summary.sound);
            EXPECT_GE(summary.vertices, 66'000);
            EXPECT_GE(summary.surfaces, 2);
            EXPECT_EQ(summary.triangles, 2 * 299 * 219);
            EXPECT_NEAR(summary.max[0], 299, 1e-3);
            EXPECT_NEAR(summary.min[2], -219, 1e-3);
            FreeEntity(model);
        }
    }
}

TEST_F(ModelLoadTest, A3DSMaterialListOfMoreThan21845FacesGoesOnInFurtherSurfaces) {
    // One object of 30,000 vertices and 59,302 faces of one material, each of which gets three
    // vertices of its own in the material's mesh: 177,906 vertices.
    constexpr int kFaces = 2 * 199 * 149;
    const std::string path = folder.Write("grid.3ds", Make3DSFile(GridModel(200, 150)));
    const auto model = LoadAnimMesh(path);
    ASSERT_TRUE(model);
    const ModelSummary summary = Summarise(model);
    EXPECT_TRUE(summary.sound);
    EXPECT_EQ(summary.vertices, 3 * kFaces);
    EXPECT_EQ(summary.surfaces, (3 * kFaces + 65'534) / 65'535);
    EXPECT_EQ(summary.triangles, kFaces);
    EXPECT_NEAR(summary.max[0], 199, 1e-3);
    EXPECT_NEAR(summary.min[2], -149, 1e-3);
    // Every face still faces up.
    const auto mesh = std::dynamic_pointer_cast<TMesh>(GetChild(model, 1));
    ASSERT_TRUE(mesh);
    for (int s = 1; s <= CountSurfaces(mesh); ++s) {
        const auto surface = GetSurface(mesh, s);
        EXPECT_NEAR(VertexNY(surface, CountVertices(surface) - 1), 1, 1e-4) << s;
    }
}

TEST_F(ModelLoadTest, AModelAndItsTextureLoadFromAnArchive) {
    const platform::ScopedWorkingDirectory inside(folder.path().string());
    RunCommand({"zip", "-q", "models.zip", "model.obj", "model.mtl", "skin.png", "model.md2",
                "model.b3d", "model.3ds"});
    for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
        for (const std::string name : {"model.obj", "model.b3d", "model.3ds"}) {
            SCOPED_TRACE(name);
            const auto model = Load(command, "zip::models.zip/" + name);
            ASSERT_TRUE(model);
            EXPECT_EQ(Summarise(model).triangles, 24);
            const auto skin = SurfacesOfColor(model, 255, 255, 255);
            ASSERT_FALSE(skin.empty());
            const auto brush = GetSurfaceBrush(skin.front());
            const auto texture = GetBrushTexture(brush);
            ASSERT_TRUE(texture);
            EXPECT_EQ(TextureWidth(texture), 4);
            FreeBrush(brush);
        }
        const auto md2 = Load(command, "zip::models.zip/model.md2");
        ASSERT_TRUE(md2);
        EXPECT_EQ(Summarise(md2).triangles, 24);
    }
}

class EveryCut : public ModelLoadTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryCut, GivesNullOrASoundModelAndLeavesNothingBehind) {
    const std::string name = GetParam();
    const WorldCensus before = WorldCensus::Take();
    const std::string whole = folder.Read(name);
    const std::string model = folder.PathOf(name == "model.mtl" ? "model.obj" : name);
    // Missing libraries and textures are reported on standard output.
    CaptureStdout([&] {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << name << " cut at " << length);
            folder.Write(name, std::string_view(whole).substr(0, length));
            for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
                const auto mesh = Load(command, model);
                if (mesh) {
                    EXPECT_TRUE(Summarise(mesh).sound);
                    FreeEntity(mesh);
                }
                ASSERT_EQ(WorldCensus::Take(), before);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Files, EveryCut,
                         testing::Values("model.obj", "model.mtl", "model.md2", "model.b3d",
                                         "skinned.b3d"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(ModelLoadTest, TheChainAsksTheReadersThatTheSettingAllowsAndReportsFailures) {
    const std::string obj = folder.PathOf("model.obj");
    {
        CapturedLog log;
        for (const int setting : {4, 8, 2}) {
            TGlobal3D::Mesh_Loader = setting;
            EXPECT_FALSE(LoadMesh(obj));
            EXPECT_FALSE(LoadAnimMesh(obj));
        }
        EXPECT_THAT(log.lines, IsEmpty());
    }
    TGlobal3D::Mesh_Loader = 1;

    CapturedLog log;
    const std::string missing = folder.PathOf("models/a.obj");
    EXPECT_FALSE(LoadMesh(missing));
    const std::string bad_md2 = folder.Write("bad.md2", "IDP3 and more");
    EXPECT_FALSE(LoadMesh(bad_md2));
    const std::string x_file = folder.Write("model.x", "xof 0302txt 0032");
    EXPECT_FALSE(LoadAnimMesh(x_file));
    EXPECT_THAT(log.lines,
                ElementsAre(" Invalid obj stream: " + missing, " Invalid MD2 file: " + bad_md2,
                            " LoadMesh failed: " + bad_md2, " LoadAnimMesh failed: " + x_file));

    // Extensions are read in any case, by the loaders as by the finder.
    const std::string upper = folder.Write("MODEL.OBJ", folder.Read("model.obj"));
    const auto model = LoadMesh(upper);
    ASSERT_TRUE(model);
    EXPECT_EQ(Summarise(model).triangles, 24);
    EXPECT_EQ(EntityName(model), "ROOT");
    EXPECT_EQ(EntityClass(model), "Mesh");
    EXPECT_TRUE(dynamic_cast<TMeshLoaderMax*>(FindMeshLoader("B3D")));
    EXPECT_TRUE(dynamic_cast<TMeshLoaderMax*>(FindMeshLoader("obj")));
    EXPECT_FALSE(FindMeshLoader("x"));
}

TEST_F(ModelLoadTest, LoadMeshPlacesTheModelOnceUnderItsParent) {
    const auto parent = CreatePivot();
    PositionEntity(parent, 10, 0, 0);
    ScaleEntity(parent, 2, 2, 2);
    const auto model = LoadMesh(folder.PathOf("model.md2"), parent);
    ASSERT_TRUE(model);
    EXPECT_EQ(GetParent(model), parent);
    const ModelSummary summary = Summarise(model);
    EXPECT_NEAR(summary.min[0], 10, 0.05);
    EXPECT_NEAR(summary.max[0], 16, 0.05);
    EXPECT_NEAR(summary.max[1], 8, 0.05);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

/// The posed positions of the first surface.
std::vector<std::array<float, 3>> Posed(Handle<TMesh> mesh) {
    const auto pose = mesh->anim_surf_list.Snapshot().at(0);
    std::vector<std::array<float, 3>> positions;
    positions.reserve(CountVertices(pose));
    for (int v = 0; v < CountVertices(pose); ++v)
        positions.push_back({VertexX(pose, v), VertexY(pose, v), VertexZ(pose, v)});
    return positions;
}

TEST_F(ModelLoadTest, ASkinnedB3DModelAndItsCopyHoldTheBindPoseAndFollowTheirBones) {
    const auto limb = LoadAnimMesh(folder.PathOf("skinned.b3d"));
    ASSERT_TRUE(limb);
    ASSERT_EQ(CountSurfaces(limb), 1);
    EXPECT_TRUE(FindChild(limb, "hip") && FindChild(limb, "knee"));
    EXPECT_EQ(EntityClass(FindChild(limb, "knee")), "Bone");
    EXPECT_EQ(AnimLength(limb), 10);
    const auto copy = CopyEntity(limb);
    const auto rest = GetSurface(limb, 1);
    for (const auto& model : {limb, std::dynamic_pointer_cast<TMesh>(copy)}) {
        ASSERT_TRUE(model);
        SetAnimTime(model, 0);
        const auto at_rest = Posed(model);
        ASSERT_EQ(static_cast<int>(at_rest.size()), CountVertices(rest));
        for (int v = 0; v < CountVertices(rest); ++v) {
            EXPECT_NEAR(at_rest[v][0], VertexX(rest, v), 1e-4) << v;
            EXPECT_NEAR(at_rest[v][1], VertexY(rest, v), 1e-4) << v;
            EXPECT_NEAR(at_rest[v][2], VertexZ(rest, v), 1e-4) << v;
        }
        // At the last frame the hip has moved 3 along z, and the knee has turned a quarter about
        // z, so the top of the limb lies on one side of it.
        SetAnimTime(model, 10);
        const auto moved = Posed(model);
        std::vector<float> top_x;
        for (int v = 0; v < CountVertices(rest); ++v) {
            EXPECT_NEAR(moved[v][2], VertexZ(rest, v) + 3, 1e-3) << v;
            if (VertexY(rest, v) == 0) {
                EXPECT_NEAR(moved[v][0], VertexX(rest, v), 1e-3) << v;
                EXPECT_NEAR(moved[v][1], 0, 1e-3) << v;
            } else {
                EXPECT_NEAR(std::abs(moved[v][0]), 1, 1e-3) << v;
                EXPECT_NEAR(std::abs(moved[v][1] - 1), 1, 1e-3) << v;
                top_x.push_back(moved[v][0]);
            }
        }
        ASSERT_FALSE(top_x.empty());
        EXPECT_THAT(top_x, Each(testing::FloatNear(top_x.front(), 1e-3f)));
    }
}

TEST_F(ModelLoadTest, ALongTimelineWithFewKeysCostsAboutWhatItsFileHolds) {
    // Every bone's timeline is as long as a file may make it, yet holds one key, at its end.
    constexpr int kBones = 8;
    const Bytes file = MakeB3DFile(LongTimelineModel(kBones, formats::kMaxB3DFrames));
    const std::string path = folder.Write("long.b3d", file);
    // A key costs a few times the bytes it takes in the file, as a record of its own and in
    // growing arrays; the constant is the entities, wrappers and surfaces of any model.
    const std::size_t bound = 64 * file.size() + (std::size_t{4} << 20);
    for (const int library : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "LibraryMeshes " << library);
        LibraryMeshes(library);
        FreeEntity(LoadAnimMesh(path));  // What a first load sets up for good is not counted.
        const std::size_t before = LiveHeapBytes();
        const auto model = LoadAnimMesh(path);
        const std::size_t cost = LiveHeapBytes() - before;
        ASSERT_TRUE(model);
        EXPECT_LE(cost, bound) << file.size() << " bytes of file";
        EXPECT_EQ(AnimLength(model), formats::kMaxB3DFrames);
        const auto last = FindChild(model, "bone" + std::to_string(kBones - 1));
        ASSERT_TRUE(last);
        SetAnimTime(model, static_cast<float>(formats::kMaxB3DFrames));
        EXPECT_NEAR(EntityZ(last), 1, 1e-4);  // The key, not the rest pose at z 0.
        FreeEntity(model);
    }
}

/// The `vmin` and `vmax` of every surface and animation surface of the hierarchy, in order.
void CollectVertexRanges(Handle<TEntity> entity, std::vector<std::array<int, 2>>& ranges) {
    if (auto* const mesh = dynamic_cast<TMesh*>(entity.get())) {
        for (const auto& list : {mesh->surf_list.Snapshot(), mesh->anim_surf_list.Snapshot()}) {
            for (const auto& surface : list) ranges.push_back({*surface->vmin, *surface->vmax});
        }
    }
    for (int c = 1; c <= CountChildren(entity); ++c)
        CollectVertexRanges(GetChild(entity, c), ranges);
}

TEST_F(ModelLoadTest, BothB3DReadersGiveEachSurfaceTheRangeOfFileVerticesThatItHolds) {
    using Ranges = std::vector<std::array<int, 2>>;
    const std::pair<const char*, Ranges> cases[] = {
        // The body's two brushes split its vertex list of 24; the tower has a list of its own.
        {"model.b3d", {{0, 15}, {16, 23}, {0, 23}}},
        // The limb's surface, then its animation surface.
        {"skinned.b3d", {{0, 23}, {0, 23}}},
    };
    for (const auto& [name, expected] : cases) {
        // The reader built on the wrappers, then the engine's own.
        for (const int loader : {1, 2}) {
            SCOPED_TRACE(testing::Message() << name << " Mesh_Loader " << loader);
            TGlobal3D::Mesh_Loader = loader;
            const auto model = LoadAnimMesh(folder.PathOf(name));
            ASSERT_TRUE(model);
            Ranges ranges;
            CollectVertexRanges(model, ranges);
            EXPECT_EQ(ranges, expected);
            FreeEntity(model);
        }
    }
    TGlobal3D::Mesh_Loader = 1;
}

TEST_F(ModelLoadTest, BothB3DReadersAndTheirCopiesPoseASkinnedModelAlike) {
    const std::string path = folder.PathOf("skinned.b3d");
    // The readers built on the wrappers, then the engine's own; each model with a copy.
    std::vector<std::shared_ptr<TMesh>> models;
    for (const int loader : {1, 2}) {
        TGlobal3D::Mesh_Loader = loader;
        const auto model = LoadAnimMesh(path);
        ASSERT_TRUE(model) << loader;
        models.push_back(model);
        models.push_back(std::dynamic_pointer_cast<TMesh>(CopyEntity(model)));
        ASSERT_TRUE(models.back());
    }
    // The keys, and between them, where the hip's move and the knee's turn are interpolated.
    for (const float frame : {0.0f, 2.5f, 5.0f, 7.25f, 10.0f}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (const auto& model : models) SetAnimTime(model, frame);
        const auto expected = Posed(models.front());
        ASSERT_FALSE(expected.empty());
        for (std::size_t m = 1; m < models.size(); ++m) {
            const auto posed = Posed(models[m]);
            ASSERT_EQ(posed.size(), expected.size()) << m;
            for (std::size_t v = 0; v < posed.size(); ++v) {
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(posed[v][axis], expected[v][axis], 1e-4) << m << " " << v;
            }
        }
        // The hip carries every vertex along z, 0.3 a frame.
        const auto rest = GetSurface(models.front(), 1);
        EXPECT_NEAR(expected[0][2], VertexZ(rest, 0) + 0.3f * frame, 1e-3);
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(ModelLoadTest, ObjFilesAsExportersWriteThemLoadWithTheirMaterialsAndSides) {
    folder.Write("mats.mtl",
                 "newmtl red\r\n\tKd 1 0 0\r\n  d 1\r\nTr 0\r\nnewmtl glass\nKd 0 0 1\nTr 0.25\n");
    const std::string path = folder.Write("quad.obj",
                                          "# written by hand\r\n"
                                          "mtllib   mats.mtl  \r\n"
                                          "usemtl red\r\n"
                                          "  v 0 0 0\r\n"
                                          "v\t1 0 0\r\n"
                                          "v 1 1\r\n"  // z is missing: 0
                                          "V 0 1 0\r\n"
                                          "vn 0 0 1\r\n"
                                          "f 1//1 2//1 3//1 4//1\r\n"
                                          "f 1 2 9\r\n"  // names no vertex: skipped
                                          "usemtl glass\n"
                                          "f -4 -3 -2\n");  // vertices 1, 2 and 3, without normals
    const auto root = LoadAnimMesh(path);
    ASSERT_TRUE(root);
    ASSERT_EQ(CountChildren(root), 1);
    const auto mesh = std::dynamic_pointer_cast<TMesh>(GetChild(root, 1));
    ASSERT_TRUE(mesh);
    ASSERT_EQ(CountSurfaces(mesh), 2);

    const auto red = GetSurface(mesh, 1);
    EXPECT_EQ(CountVertices(red), 4);
    ASSERT_EQ(CountTriangles(red), 2);
    // The quad 1 2 3 4 as (3, 2, 1) and (4, 3, 1), so that it shows the side that it shows in
    // the file.
    EXPECT_THAT((std::vector{TriangleVertex(red, 0, 0), TriangleVertex(red, 0, 1),
                             TriangleVertex(red, 0, 2), TriangleVertex(red, 1, 0),
                             TriangleVertex(red, 1, 1), TriangleVertex(red, 1, 2)}),
                ElementsAre(2, 1, 0, 3, 2, 0));
    EXPECT_FLOAT_EQ(VertexZ(red, 2), 0);
    EXPECT_FLOAT_EQ(VertexNZ(red, 0), -1);    // Normals are mirrored with the positions.
    EXPECT_FLOAT_EQ(VertexRed(red, 0), 255);  // A vertex without colour is white.
    const auto red_brush = GetSurfaceBrush(red);
    EXPECT_FLOAT_EQ(*red_brush->alpha, 1);  // "d 1" holds over "Tr 0".
    EXPECT_FLOAT_EQ(*red_brush->green, 0);
    FreeBrush(red_brush);

    const auto glass = GetSurface(mesh, 2);
    EXPECT_EQ(CountVertices(glass), 3);
    EXPECT_EQ(CountTriangles(glass), 1);
    const auto glass_brush = GetSurfaceBrush(glass);
    EXPECT_FLOAT_EQ(*glass_brush->alpha, 0.25f);
    FreeBrush(glass_brush);
    // Normals that the file does not give are computed, and are of unit length.
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(std::hypot(VertexNX(glass, v), VertexNY(glass, v), VertexNZ(glass, v)), 1, 1e-4)
            << v;
    }
    // The materials' own brushes are gone; the surfaces hold copies.
    EXPECT_THAT(TBrush::brush_list.Snapshot(), IsEmpty());
}

TEST_F(ModelLoadTest, AnMD2ModelWithAFrameButNoVerticesLoadsEmptyThroughBothReaders) {
    constexpr int kHeaderSize = 68;
    constexpr int kFrameSize = 40;
    constexpr int kEnd = kHeaderSize + kFrameSize;
    const Bytes name(16, 0);
    const std::string path =
        folder.Write("empty.md2", Pack(BytesOf("IDP2"), 8, 1, 1, kFrameSize, 0, 0, 0, 0, 0, 1,
                                       kHeaderSize, kHeaderSize, kHeaderSize, kHeaderSize, kEnd,
                                       kEnd, Float3{1, 1, 1}, Float3{}, name));
    for (const int loader : {1, 2}) {
        TGlobal3D::Mesh_Loader = loader;
        const auto model = LoadAnimMesh(path);
        ASSERT_TRUE(model) << loader;
        EXPECT_EQ(CountVertices(GetSurface(model, 1)), 0);
        SetAnimTime(model, 0);
        FreeEntity(model);
    }
}

TEST_F(ModelLoadTest, AnMD2ModelPlaysItsFrames) {
    const std::string path = folder.Write("walk.md2", MakeMD2File(AsymmetricModel(), 3));
    TGlobal3D::Log_MD2 = 1;
    CapturedLog log;
    const auto model = LoadAnimMesh(path);
    ASSERT_TRUE(model);
    EXPECT_THAT(log.lines, testing::IsSupersetOf({" num_frames: 3", " frames[2].name: frame2",
                                                  " trans: 2.00000000, 0.00000000, 0.00000000"}));
    EXPECT_EQ(EntityName(model), "frame0");
    EXPECT_EQ(CountSurfaces(model), 1);
    const auto surface = GetSurface(model, 1);
    const float first_x = VertexX(surface, 0);
    // Frame f is moved f along x.
    for (const int frame : {0, 2, 1}) {
        SetAnimTime(model, static_cast<float>(frame));
        EXPECT_NEAR(Posed(model).at(0)[0], first_x + frame, 0.02f) << frame;
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(ModelLoadTest, LoadMD2ReadsAnMd2FileOfAnyNameAndRefusesAnythingElse) {
    TGlobal3D::Mesh_Loader = 4;  // No reader of the chain may load.
    const std::string renamed = folder.Write("walk.bin", MakeMD2File(AsymmetricModel(), 3));
    const auto pivot = CreatePivot();
    const auto model = LoadMD2(renamed, pivot);
    ASSERT_TRUE(model);
    EXPECT_EQ(GetParent(model), pivot);
    EXPECT_EQ(CountSurfaces(model), 1);

    const CapturedLog log;
    const std::string other = folder.Write("other.md2", "IDP3 and more");
    const std::string missing = folder.PathOf("missing.md2");
    EXPECT_FALSE(LoadMD2(other));
    EXPECT_FALSE(LoadMD2(missing));
    EXPECT_THAT(log.lines,
                ElementsAre(" Invalid MD2 file: " + other, " Invalid MD2 stream: " + missing));
}

TEST_F(ModelLoadTest, TheWhole3DSReaderKeepsAnObjectInOneSurfaceOfItsLastMaterial) {
    TGlobal3D::Loader_3DS2 = 1;
    const WorldCensus before = WorldCensus::Take();
    for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
        const auto model = Load(command, folder.PathOf("model.3ds"));
        ASSERT_TRUE(model);
        const ModelSummary summary = Summarise(model);
        EXPECT_TRUE(summary.sound);
        EXPECT_EQ(summary.meshes, command == LoadCommand::kLoadMesh ? 1 : 3);
        EXPECT_EQ(summary.surfaces, 2);
        EXPECT_EQ(summary.triangles, 24);
        EXPECT_NEAR(summary.min[2], -2, 1e-4);
        EXPECT_NEAR(summary.max[1], 4, 1e-4);
        // The body's last list is the skin's; the tower is all paint.
        EXPECT_EQ(CountTriangles(SurfacesOfColor(model, 255, 255, 255)), 12);
        EXPECT_EQ(CountTriangles(SurfacesOfColor(model, 255, 0, 0)), 12);
        // The normals of one surface are smoothed over the body's corners, so its front is lit
        // less than fully; a model turned inside out would show black back faces.
        PositionEntity(model, -1.5f, -2, 6);
        const Color front = RenderFrame().At(kSize / 2, kSize / 2 + 8);
        EXPECT_GT(front.green, 100);
        EXPECT_EQ(front.red, 0);
        FreeEntity(model);
    }
    EXPECT_EQ(WorldCensus::Take(), before);
}

class Every3DSCut : public ModelLoadTest, public testing::WithParamInterface<int> {};

TEST_P(Every3DSCut, GivesNullOrASoundModelAndLeavesNothingBehind) {
    TGlobal3D::Loader_3DS2 = GetParam();
    const WorldCensus before = WorldCensus::Take();
    const Bytes whole = Make3DSFile(AsymmetricModel());
    int loaded = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "cut at " << length);
        const std::string path = folder.Write(
            "cut.3ds", With3DSLengthMended(Bytes(
                           whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length))));
        for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
            const auto mesh = Load(command, path);
            if (mesh) {
                ++loaded;
                const ModelSummary summary = Summarise(mesh);
                EXPECT_TRUE(summary.sound);
                EXPECT_LE(summary.triangles, 24);
                FreeEntity(mesh);
            }
            ASSERT_EQ(WorldCensus::Take(), before);
        }
    }
    // At least the whole file loads.
    EXPECT_GE(loaded, 2);
}

INSTANTIATE_TEST_SUITE_P(Readers, Every3DSCut, testing::Values(0, 1));

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

using enum formats::Chunk3DSId;
using namespace std::string_view_literals;

/// One triangle, three times: blue with a texture that is missing, with "SKIN.PNG" (whose map
/// scales u by 2) and in no list, in an object whose matrix doubles it and moves it 10 along x. A
/// dummy node "hand" follows.
Bytes ScaledTriangle3DS() {
    const auto material = [](std::string_view name, Float3 color, std::string_view map) {
        return Chunk3DS(CHUNK_MATBLOCK, Chunk3DS(CHUNK_MATNAME, name),
                        Chunk3DS(CHUNK_DIFFUSE, Chunk3DS(CHUNK_RGB3F, color)),
                        Chunk3DS(CHUNK_TEXTUREMAP1, Chunk3DS(CHUNK_MAPUSCALE, 2.0f),
                                 Chunk3DS(CHUNK_MAPFILENAME, map)));
    };
    const Bytes faces =
        Chunk3DS(CHUNK_FACELIST, U16(3), Pack(U16(0), U16(1), U16(2), U16(0)),
                 Pack(U16(0), U16(1), U16(2), U16(0)), Pack(U16(0), U16(1), U16(2), U16(0)),
                 Chunk3DS(CHUNK_FACEMATLIST, "blue"sv, U16(1), U16(0)),
                 Chunk3DS(CHUNK_FACEMATLIST, "skin"sv, U16(2), U16(1), U16(7)));  // 7 names no face
    const Bytes object =
        Chunk3DS(CHUNK_OBJECTBLOCK, "tri"sv,
                 Chunk3DS(CHUNK_TRIMESH,
                          Chunk3DS(CHUNK_VERTEXLIST, U16(3), Float3{12, 0, 0}, Float3{10, 2, 0},
                                   Float3{10, 0, 2}),
                          faces,
                          Chunk3DS(CHUNK_TRANSMATRIX, Float3{2, 0, 0}, Float3{0, 2, 0},
                                   Float3{0, 0, 2}, Float3{10, 0, 0})));
    const Bytes keyframer =
        Chunk3DS(CHUNK_KEYFRAMER,
                 Chunk3DS(CHUNK_MESHINFO,
                          Chunk3DS(CHUNK_HIERINFO, "$$$DUMMY"sv, U16(0), U16(0), U16(0xFFFF)),
                          Chunk3DS(CHUNK_INSTNAME, "hand"sv)));
    return Chunk3DS(CHUNK_MAIN,
                    Chunk3DS(CHUNK_3DEDITOR, material("blue", {0, 0, 1}, "missing.png"),
                             material("skin", {1, 0, 0}, "SKIN.PNG"), object),
                    keyframer);
}

std::vector<std::array<float, 3>> Positions(Handle<TSurface> surface) {
    std::vector<std::array<float, 3>> positions;
    positions.reserve(CountVertices(surface));
    for (int v = 0; v < CountVertices(surface); ++v)
        positions.push_back({VertexX(surface, v), VertexY(surface, v), VertexZ(surface, v)});
    std::ranges::sort(positions);
    return positions;
}

/// The brush colour is kept from 0 to 1.
struct Brushed {
    std::array<float, 3> color;
    bool textured;
};

Brushed BrushOf(Handle<TSurface> surface) {
    const auto brush = GetSurfaceBrush(surface);
    const Brushed result{{*brush->red, *brush->green, *brush->blue},
                         static_cast<bool>(GetBrushTexture(brush))};
    FreeBrush(brush);
    return result;
}

TEST_F(ModelLoadTest, The3DSReadersPaintPlaceAndNameAsTheFileSays) {
    const std::string path = folder.Write("tri.3ds", ScaledTriangle3DS());
    // Through the true inverse of the object's matrix, and as read; z into the screen.
    const std::vector<std::array<float, 3>> unit = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<std::array<float, 3>> read = {{10, 0, -2}, {10, 2, 0}, {12, 0, 0}};
    for (const int transform : {1, 0}) {
        MeshTransform(transform);
        const auto& expected = transform ? unit : read;

        TGlobal3D::Loader_3DS2 = 0;
        const auto split = LoadAnimMesh(path);
        ASSERT_TRUE(split);
        // The object's own mesh keeps the face of no list, unpainted.
        ASSERT_EQ(CountChildren(split), 3);
        const auto rest = GetSurface(std::dynamic_pointer_cast<TMesh>(GetChild(split, 1)), 1);
        EXPECT_EQ(CountTriangles(rest), 1);
        EXPECT_EQ(CountVertices(rest), 3);
        EXPECT_FALSE(BrushOf(rest).textured);
        const auto blue = GetSurface(std::dynamic_pointer_cast<TMesh>(GetChild(split, 2)), 1);
        const auto skin = GetSurface(std::dynamic_pointer_cast<TMesh>(GetChild(split, 3)), 1);
        EXPECT_EQ(EntityName(GetChild(split, 1)), "tri");
        EXPECT_EQ(Positions(blue), expected);
        EXPECT_EQ(CountTriangles(skin), 1);
        // A missing texture leaves the material's own colour; an upper-case name finds the file.
        EXPECT_EQ(BrushOf(blue).color, (std::array<float, 3>{0, 0, 1}));
        EXPECT_FALSE(BrushOf(blue).textured);
        EXPECT_EQ(BrushOf(skin).color, (std::array<float, 3>{1, 1, 1}));
        EXPECT_TRUE(BrushOf(skin).textured);
        // Normals are computed: the triangle faces away from the screen, towards +x+y-z.
        EXPECT_NEAR(VertexNX(blue, 0), std::sqrt(1 / 3.0f), 1e-4);
        FreeEntity(split);

        TGlobal3D::Loader_3DS2 = 1;
        const auto whole = LoadAnimMesh(path);
        ASSERT_TRUE(whole);
        ASSERT_EQ(CountChildren(whole), 2);
        EXPECT_EQ(EntityName(GetChild(whole, 2)), "hand");
        const auto mesh = std::dynamic_pointer_cast<TMesh>(GetChild(whole, 1));
        ASSERT_EQ(CountSurfaces(mesh), 1);
        const auto surface = GetSurface(mesh, 1);
        EXPECT_EQ(Positions(surface), expected);
        EXPECT_EQ(CountTriangles(surface), 3);
        EXPECT_TRUE(BrushOf(surface).textured);  // The last list's material.
        // A map parameter before the file name reaches the texture.
        const auto brush = GetSurfaceBrush(surface);
        EXPECT_FLOAT_EQ(*GetBrushTexture(brush)->u_scale, 2);
        FreeBrush(brush);
        EXPECT_FLOAT_EQ(VertexAlpha(surface, 0), 1);
        FreeEntity(whole);
    }
}

TEST_F(ModelLoadTest, The3DSReadersLoadTexturesWithTheFlagsTheyAreGiven) {
    const std::string path = folder.Write("tri.3ds", ScaledTriangle3DS());
    MeshTextureFlags(1);
    for (const int reader : {0, 1}) {
        TGlobal3D::Loader_3DS2 = reader;
        // The world's texture filter adds flags 1 and 8 to every texture; 4 comes only from here.
        for (const auto& [flags, masked] : {std::pair{-1, false}, std::pair{4, true}}) {
            SCOPED_TRACE(testing::Message() << reader << " " << flags);
            const auto model = LoadMesh(path, nullptr, flags);
            ASSERT_TRUE(model);
            const auto skin = SurfacesOfColor(model, 255, 255, 255);
            ASSERT_FALSE(skin.empty());
            const auto brush = GetSurfaceBrush(skin.back());
            const auto texture = GetBrushTexture(brush);
            ASSERT_TRUE(texture);
            EXPECT_EQ((*texture->flags & 4) != 0, masked);
            FreeBrush(brush);
            FreeEntity(model);
        }
    }
}

TEST_F(ModelLoadTest, A3DSFileOfTheWrongLengthIsRefusedAndOneWithoutEditorIsAnEmptyRoot) {
    Bytes longer = Make3DSFile(AsymmetricModel());
    longer.push_back(0);
    const std::string bad = folder.Write("bad.3ds", longer);
    const std::string bare =
        folder.Write("bare.3ds", Chunk3DS(CHUNK_MAIN, Chunk3DS(CHUNK_M3DVERSION, 3)));
    for (const int reader : {0, 1}) {
        TGlobal3D::Loader_3DS2 = reader;
        {
            CapturedLog log;
            EXPECT_FALSE(LoadAnimMesh(bad));
            EXPECT_THAT(log.lines, testing::Contains(" Invalid 3DS file: " + bad));
        }
        const auto root = LoadAnimMesh(bare);
        ASSERT_TRUE(root);
        EXPECT_EQ(EntityClass(root), "Mesh");
        EXPECT_EQ(EntityName(root), "ROOT");
        EXPECT_EQ(CountChildren(root), 0);
        FreeEntity(root);
    }
    // The readers open a URL of their own too.
    const std::string missing = folder.PathOf("none.3ds");
    CapturedLog log;
    EXPECT_FALSE(T3DS::Load3DS(missing, nullptr));
    EXPECT_FALSE(T3DS2::LoadAnim3DS(missing, nullptr));
    const auto direct = T3DS2::LoadAnim3DS(folder.PathOf("model.3ds"), nullptr);
    ASSERT_TRUE(direct);
    EXPECT_EQ(Summarise(direct).triangles, 24);
    EXPECT_THAT(log.lines,
                ElementsAre(" Invalid 3DS stream: " + missing, " Invalid 3DS stream: " + missing));
}

/// `expected` stand in `lines` in this order, perhaps with other lines between them.
testing::AssertionResult HoldsInOrder(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& expected) {
    auto line = lines.begin();
    for (const std::string& wanted : expected) {
        line = std::find(line, lines.end(), wanted);
        if (line == lines.end()) {
            testing::AssertionResult failure = testing::AssertionFailure();
            failure << "no \"" << wanted << "\" in its place; the log:";
            for (const std::string& written : lines) failure << "\n\"" << written << "\"";
            return failure;
        }
        ++line;
    }
    return testing::AssertionSuccess();
}

/// The debug log of loading `path` as a hierarchy, which is then freed.
std::vector<std::string> LogOfLoad(const std::string& path) {
    CapturedLog log;
    const auto model = LoadAnimMesh(path);
    EXPECT_TRUE(model) << path;
    FreeEntity(model);
    return log.lines;
}

TEST_F(ModelLoadTest, The3DSReadersLogEveryChunkTheyRead) {
    const Bytes file = ScaledTriangle3DS();
    const std::string path = folder.Write("tri.3ds", file);
    const std::string size = std::to_string(file.size());
    TGlobal3D::Log_3DS = 1;
    EXPECT_TRUE(HoldsInOrder(
        LogOfLoad(path),
        {" Dir: " + path + " Size: " + size, " OldDir: " + std::filesystem::current_path().string(),
         " M3D_3DS_BrushNAME: blue", "  M3D_3DS_RGB3F: 0 0 255", " M3D_3DS_MAPUSCALE: 2.00000000",
         " M3D_3DS_MAPFILENAME: Filename = missing.png Texname = " + folder.PathOf("missing.png"),
         " M3D_3DS_BrushNAME: skin", "  M3D_3DS_RGB3F: 255 0 0",
         " M3D_3DS_MAPFILENAME: Filename = SKIN.PNG Texname = " + folder.PathOf("skin.png"),
         " M3D_3DS_OBJECTBLOCK: tri", " M3D_3DS_VERTEXLIST: VertexCount = 3",
         " M3D_3DS_FACELIST: TriangleCount = 3", " M3D_3DS_FACEMATLIST: BrushName = blue",
         " M3D_3DS_FACEMATLIST: BrushName = skin", " M3D_3DS_TRANSMATRIX",
         " Surface: CheckSurface = 1", ""}));
    TGlobal3D::Loader_3DS2 = 1;
    EXPECT_TRUE(HoldsInOrder(
        LogOfLoad(path),
        {" Filename: " + path,
         " CHUNK_3DEDITOR",
         "  CHUNK_MATBLOCK",
         "   CHUNK_MATNAME: blue",
         " CHUNK_RGB3F: 0,0,255",
         "   CHUNK_DIFFUSE: 0 0 255",
         "   CHUNK_TEXTUREMAP1",
         "    CHUNK_MAPUSCALE: 2.00000000",
         "    CHUNK_MAPFILENAME: missing.png",
         " MAT TEX name=" + folder.PathOf("missing.png") + " matname=blue texname=missing.png",
         "  CHUNK_MATBLOCK",
         "   CHUNK_MATNAME: skin",
         " MAT TEX name=" + folder.PathOf("skin.png") + " matname=skin texname=SKIN.PNG",
         "  CHUNK_OBJECTBLOCK",
         "   CHUNK_TRIMESH: tri",
         "    CHUNK_VERTEXLIST: 3",
         "     CHUNK_FACEMATLIST",
         "     CHUNK_FACEMATLIST",
         "    CHUNK_FACELIST: 3",
         "    CHUNK_TRANSMATRIX",
         " CHUNK_KEYFRAMER",
         "  CHUNK_MESHINFO",
         "   CHUNK_HIERINFO: $$$DUMMY, parent=65535",
         "   CHUNK_INSTNAME: hand",
         ""}));
    // Without the setting the reader logs nothing; the missing texture is still reported.
    TGlobal3D::Log_3DS = 0;
    const std::vector<std::string> quiet = LogOfLoad(path);
    EXPECT_THAT(quiet, Each(testing::Not(testing::HasSubstr("CHUNK"))));
    EXPECT_THAT(quiet, testing::Contains(testing::HasSubstr("missing.png")));
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST(KeyframerKeys, AnEmptyKeyStandsAtRestAndKeysAreNotInterpolated) {
    const TAnimKey rest = TAnimKey::Empty();
    EXPECT_THAT(rest.pos, ElementsAre(0, 0, 0));
    EXPECT_THAT(rest.rot, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(rest.size, ElementsAre(1, 1, 1));
    const TAnimKey moved = TAnimKey::Create({1, 2, 3}, {}, {2, 2, 2});
    EXPECT_THAT(moved.pos, ElementsAre(1, 2, 3));
    const TAnimKey between = rest.Interpolate(moved, 0.5f);
    EXPECT_TRUE(between.pos.empty() && between.rot.empty() && between.size.empty());
    const TChunk chunk = TChunk::Create(0x4D4D, 20, 26);
    EXPECT_EQ(chunk.endchunk, 26);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(ModelLoadTest, TheB3DReaderLogsEveryChunkAndTheMeshesItBuilt) {
    const std::string path = folder.PathOf("model.b3d");
    TGlobal3D::Log_B3D = 1;
    const std::string skin = folder.PathOf("skin.png");
    EXPECT_TRUE(HoldsInOrder(LogOfLoad(path), {" Dir=" + folder.path().string() + " file.size=" +
                                                   std::to_string(folder.Read("model.b3d").size()),
                                               " TEXS file=skin.png flags=9 blend=2 tex_no=0",
                                               " TEXS tex_name=" + skin + " flags=9",
                                               " BRUS name=paint blend=1 fx=0 b_no_texs=1",
                                               " BRUS name=skin blend=1 fx=0 b_no_texs=1",
                                               " BRUS brush_no=1 b_tex_id=0 ix=0 flags=9",
                                               " - NODE name=body",
                                               " - MESH brush_id=-1",
                                               " - VRTS flags=1 tc_sets=1 tc_size=2",
                                               " VRTS[0]: u=0.00000000 v=1.00000000 cset=0 nsets=1",
                                               " - VRTS tr_brush_id=0",
                                               " - TRIS tr_brush_id=1",
                                               " - - NODE name=tower (parent=body)",
                                               " - - MESH brush_id=-1",
                                               " - - VRTS tr_brush_id=0",
                                               " MESH name=body",
                                               " TRIS no_verts=16 no_tris=8",
                                               " TRIS no_verts=8 no_tris=4",
                                               " MESH name=tower",
                                               " TRIS no_verts=24 no_tris=12",
                                               ""}));
}

TEST_F(ModelLoadTest, AB3DFileWhoseRootIsABoneGivesNullAndLeavesNothingBehind) {
    using namespace std::string_view_literals;
    const auto node = [](std::string_view name, const Bytes& chunks) {
        return B3DChunk("NODE", name, Float3{}, Float3{1, 1, 1}, Float4{1, 0, 0, 0}, chunks);
    };
    // A later top-level node joins the root.
    const std::string path = folder.Write(
        "bone.b3d", B3DChunk("BB3D", 1, node("hip"sv, B3DChunk("BONE")), node("after"sv, {})));
    const WorldCensus before = WorldCensus::Take();
    for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
        EXPECT_FALSE(Load(command, path));
        EXPECT_EQ(WorldCensus::Take(), before);
    }
}

TEST_F(ModelLoadTest, TheB3DReaderKeepsNoTextureWhoseFileDoesNotLoad) {
    TestModel model = AsymmetricModel();
    model.materials[1].texture = "missing.png";
    const std::string path = folder.Write("missing.b3d", MakeB3DFile(model));
    const int textures = engine::Texture::store.size();
    for (const LoadCommand command : {LoadCommand::kLoadMesh, LoadCommand::kLoadAnimMesh}) {
        const auto mesh = Load(command, path);
        ASSERT_TRUE(mesh);
        const auto skin = SurfacesOfColor(mesh, 255, 255, 255);
        ASSERT_EQ(CountTriangles(skin), 4);
        const auto brush = GetSurfaceBrush(skin.front());
        EXPECT_FALSE(GetBrushTexture(brush));
        FreeBrush(brush);
        FreeEntity(mesh);
        // An empty texture in its place would never be freed.
        EXPECT_EQ(engine::Texture::store.size(), textures);
    }
}

TEST_F(ModelLoadTest, TheObjReaderLogsItsLinesMaterialsAndSurfaces) {
    folder.Write("mats.mtl", "newmtl red\nKd 1 0.5 0\nd 0.25\nmap_Kd skin.png\n");
    const std::string path = folder.Write("thing.obj",
                                          "# made by hand\nmtllib mats.mtl\n"
                                          "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
                                          "usemtl red\nf 1 2 3\nusemtl red\nf 3 2 1\n");
    TGlobal3D::Log_OBJ = 1;
    const std::string folder_path = folder.path().string();
    EXPECT_TRUE(HoldsInOrder(LogOfLoad(path), {".OBJ Comment: # made by hand",
                                               "mtllib: " + folder.PathOf("mats.mtl"),
                                               "Matname: red",
                                               "MatColor: 255.000000,127.500000,0.00000000",
                                               "MatAlpha: 0.250000000",
                                               "MatTexture: " + folder.PathOf("skin.png"),
                                               "--vertexnew ",
                                               "--no mtl ",
                                               "--mtlnew ",
                                               "--use brush red",
                                               "--mtlmatch red",
                                               "VertexCount: 3",
                                               "NormalsCount: 0",
                                               "TexCoordsCount: 0",
                                               "Faces: 3, Tris: 3",
                                               "Surfs: 2",
                                               "surf id: 1, real no_verts: 3, no_tris: 1",
                                               "surf id: 2, real no_verts: 3, no_tris: 2",
                                               "--------------------------",
                                               "UpdateNormals()",
                                               "File: thing.obj",
                                               "MeshPath: " + folder_path,
                                               "MaterialPath: " + folder_path,
                                               "TexturePath: " + folder_path}));
}

}  // namespace
}  // namespace lumora::test

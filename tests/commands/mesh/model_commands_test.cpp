#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>

#include "tests/commands/command_test.h"
#include "tests/models/model_files.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr Color kPaint{255, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kSkinTopRight{0, 0, 255};
constexpr Color kSkinBottomLeft{255, 255, 0};

/// The model's skin: four quarters of different colours.
Frame SkinImage() {
    constexpr int kSide = 16;
    return PaintImage(kSide, kSide, [](int x, int y) {
        const bool right = x >= kSide / 2;
        if (y >= kSide / 2) return right ? Color{255, 0, 255} : kSkinBottomLeft;
        return right ? kSkinTopRight : Color{0, 255, 0};
    });
}

/// The engine's readers, as `LibraryMeshes(1)` selects them or as the setting 0 admits them with
/// the others.
class ModelCommands : public CommandTest, public testing::WithParamInterface<int> {
protected:
    ModelCommands() {
        for (const ModelFile& file : SampleModelFiles()) folder.Write(file.name, file.bytes);
        SkinImage().SavePng(folder.PathOf("skin.png"));
        TGlobal3D::Mesh_Loader = GetParam();
    }
    ~ModelCommands() override { TGlobal3D::Mesh_Loader = 1; }

    /// The front of the model, which stands 3 units ahead with its middle on the axis.
    static Frame Picture(Handle<TMesh> model, const std::string& name) {
        PositionEntity(model, -1.5f, -2, 3);
        Frame frame = RenderFrame();
        frame.SavePng(testing::TempDir() + "command_" + name + ".png");
        return frame;
    }

    static int Vertices(Handle<TMesh> mesh) {
        int count = 0;
        for (int s = 1; s <= CountSurfaces(mesh); ++s) count += CountVertices(GetSurface(mesh, s));
        return count;
    }

    static int TexturedSurfaces(Handle<TMesh> mesh) {
        int count = 0;
        for (int s = 1; s <= CountSurfaces(mesh); ++s) {
            const auto brush = GetSurfaceBrush(GetSurface(mesh, s));
            count += GetBrushTexture(brush) != nullptr ? 1 : 0;
            FreeBrush(brush);
        }
        return count;
    }

    TempFolder folder;
};

TEST_P(ModelCommands, EachFormatShowsItsOutside) {
    using Load = std::shared_ptr<TMesh> (*)(const std::string&, Handle<TEntity>, int);
    const struct {
        const char* file;
        Load load;
        const char* command;
        int vertices;
        bool textured;
    } cases[] = {{"model.b3d", LoadMesh, "still", 48, true},
                 {"model.3ds", LoadMesh, "still", 72, true},
                 {"model.3ds", LoadAnimMesh, "anim", 72, true},
                 {"model.x", LoadMesh, "still", 72, true},
                 {"model.md2", LoadMesh, "still", 48, false},
                 {"model.md2", LoadAnimMesh, "anim", 48, false}};
    for (const auto& [file, load, command, vertices, textured] : cases) {
        // With the setting 0 the wrapper-level readers come first: that of MD2 files turns the
        // model into axes of its own, and those of 3DS files keep the file's z as the engine's.
        if (GetParam() == 0 &&
            (std::string(file).ends_with(".md2") || std::string(file).ends_with(".3ds")))
            continue;
        SCOPED_TRACE(std::string(command) + " " + file);
        const auto model = load(folder.PathOf(file), nullptr, -1);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(EntityClass(model), "Mesh");
        EXPECT_EQ(Vertices(model), vertices);
        EXPECT_NEAR(MeshWidth(model), 3, 0.02f);
        EXPECT_NEAR(MeshHeight(model), 4, 0.02f);
        EXPECT_NEAR(MeshDepth(model), 2, 0.02f);
        const Frame frame = Picture(model, std::to_string(GetParam()) + "_" + command + "_" + file);
        EXPECT_THAT(frame.At(21, 50), IsColor(textured ? kSkinBottomLeft : kWhite));
        EXPECT_THAT(frame.At(42, 45), IsColor(textured ? kSkinTopRight : kWhite));
        EXPECT_THAT(frame.At(42, 26), IsColor(textured ? kPaint : kWhite));
        EXPECT_THAT(frame.At(21, 21), IsColor(0, 0, 0));
        FreeEntity(model);
    }
}

TEST_P(ModelCommands, LoadAnimMeshWrapsTheWholeHierarchy) {
    const auto parent = CreatePivot();
    const auto body = LoadAnimMesh(folder.PathOf("model.b3d"), parent);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(GetParent(body), parent);
    EXPECT_EQ(EntityName(body), "body");
    const auto tower = GetChild(body, 1);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(EntityName(tower), "tower");
    EXPECT_EQ(EntityX(tower), 2);
    EXPECT_EQ(CountSurfaces(body), 2);

    const auto limb = LoadAnimMesh(folder.PathOf("skinned.b3d"));
    ASSERT_NE(limb, nullptr);
    EXPECT_EQ(AnimLength(limb), 10);
    EXPECT_EQ(EntityClass(GetChild(limb, 1)), "Bone");
    EXPECT_EQ(LoadAnimSeq(limb, folder.PathOf("skinned.b3d")), 1);
    EXPECT_EQ(AnimLength(limb), 20);
}

TEST_P(ModelCommands, AModelAndItsTextureLoadFromAnArchive) {
    RunCommand({"zip", "-q", "-j", folder.PathOf("models.zip"), folder.PathOf("model.b3d"),
                folder.PathOf("skin.png")});
    std::filesystem::remove(folder.PathOf("skin.png"));
    const auto model = LoadMesh("zip::" + folder.PathOf("models.zip/model.b3d"));
    ASSERT_NE(model, nullptr);
    EXPECT_THAT(Picture(model, std::to_string(GetParam()) + "_zip").At(21, 50),
                IsColor(kSkinBottomLeft));
}

TEST_P(ModelCommands, ATextureNamedInAnotherCaseLoadsFromAnArchiveAsFromAFolder) {
    TestModel model = AsymmetricModel();
    model.materials[1].texture = "Tex.PNG";
    const TempFolder loose;
    SkinImage().SavePng(loose.PathOf("tex.png"));
    const std::pair<const char*, Bytes> files[] = {{"model.b3d", MakeB3DFile(model)},
                                                   {"model.3ds", Make3DSFile(model)},
                                                   {"model.x", MakeXFile(model)}};
    for (const auto& [name, bytes] : files) loose.Write(name, bytes);
    RunCommand({"zip", "-q", "-j", folder.PathOf("models.zip"), loose.PathOf("tex.png"),
                loose.PathOf("model.b3d"), loose.PathOf("model.3ds"), loose.PathOf("model.x")});
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string tag = std::to_string(GetParam()) + "_case_" + name;
        const auto from_folder = LoadMesh(loose.PathOf(name));
        ASSERT_NE(from_folder, nullptr);
        EXPECT_EQ(TexturedSurfaces(from_folder), 1);
        const Frame expected = Picture(from_folder, tag);
        FreeEntity(from_folder);
        const auto from_archive = LoadMesh("zip::" + folder.PathOf("models.zip/") + name);
        ASSERT_NE(from_archive, nullptr);
        EXPECT_EQ(TexturedSurfaces(from_archive), 1);
        EXPECT_EQ(Picture(from_archive, tag + "_zip"), expected);
        FreeEntity(from_archive);
    }
}

TEST_P(ModelCommands, APathBeyondAsciiReachesTheFileUnchanged) {
    const std::string path = folder.PathOf("mod\u00e8le \u5f62.b3d");
    std::filesystem::copy_file(folder.PathOf("model.b3d"), std::u8string(path.begin(), path.end()));
    const auto model = LoadAnimMesh(path);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(EntityName(model), "body");
}

TEST_P(ModelCommands, AFileThatCannotBeOpenedGivesNull) {
    const CapturedLog log;
    const std::string missing = folder.PathOf("missing.b3d");
    EXPECT_EQ(LoadMesh(missing), nullptr);
    EXPECT_EQ(LoadAnimMesh(missing), nullptr);
    EXPECT_THAT(log.lines, Contains(" Invalid b3d stream: " + missing));
    EXPECT_EQ(LoadAnimSeq(nullptr, missing), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, ModelCommands, testing::Values(2, 0));

TEST(ModelCommandsShut, NoEngineReaderLoadsUnderAnImporterSetting) {
    TempFolder folder;
    const std::string file = folder.Write("model.b3d", MakeB3DFile(AsymmetricModel()));
    for (const int setting : {4, 8}) {
        TGlobal3D::Mesh_Loader = setting;
        EXPECT_EQ(LoadAnimMesh(file), nullptr);
        EXPECT_EQ(LoadMesh(file), nullptr);
    }
    TGlobal3D::Mesh_Loader = 1;
}

}  // namespace
}  // namespace lumora::test

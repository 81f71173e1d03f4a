// Models of every format that the wrapper-level readers know, through both load commands.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/commands/loaders/loaded_model.h"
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
    EXPECT_EQ(summary.surfaces,
              c.command == LoadCommand::kLoadMesh && c.meshes > 1 ? c.surfaces : c.surfaces);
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
        const auto paint = SurfaceOfColor(model, 255, 0, 0);
        const auto skin = SurfaceOfColor(model, 255, 255, 255);
        ASSERT_TRUE(paint && skin);
        EXPECT_EQ(CountTriangles(paint), 20);
        EXPECT_EQ(CountTriangles(skin), 4);
        const auto brush = GetSurfaceBrush(skin);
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
    testing::Values(ReaderCase{"model.obj", LoadCommand::kLoadMesh, 3, 2, true, true},
                    ReaderCase{"model.obj", LoadCommand::kLoadAnimMesh, 3, 2, true, true},
                    ReaderCase{"model.md2", LoadCommand::kLoadMesh, 1, 1, false},
                    ReaderCase{"model.md2", LoadCommand::kLoadAnimMesh, 1, 1, false}));

}  // namespace
}  // namespace lumora::test

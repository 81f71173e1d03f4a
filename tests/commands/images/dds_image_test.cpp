#include "engine/loaders/wrapped/images/dds_image.h"

#include <array>
#include <string>
#include <vector>

#include "platform/pixmap/pixmap_loader.h"
#include "tests/commands/command_test.h"
#include "tests/support/dds_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

class DdsImageTest : public CommandTest {
protected:
    ~DdsImageTest() override {
        platform::draws_uploaded_textures = true;
        EXPECT_EQ(TDDS::dds_map.size(), 0);
        EXPECT_EQ(platform::NextImageTexture().format, 0u);
    }

    /// Two rows of three cells, each 4 pixels square.
    std::string WriteGrid(DdsKind kind) {
        return folder.Write("grid.dds", MakeDdsFile({kind, 12, 8}, [](DdsPixel at) {
                                return CellColor(at.y / 4 * 3 + at.x / 4);
                            }));
    }

    static Frame Draw(const platform::TImage& image, int frame = 0) {
        BeginMax2D();
        platform::DrawImage(image, 0, 0, frame);
        EndMax2D();
        return ReadFrame();
    }

    TempFolder folder;
};

TEST_F(DdsImageTest, ImagesAndTheirCellsAreDrawnInTheirColoursByEitherRoad) {
    for (const bool through_texture : {true, false}) {
        platform::draws_uploaded_textures = through_texture;
        for (const DdsKind kind : {DdsKind::kDxt1, DdsKind::kDxt5, DdsKind::kBgr, DdsKind::kBgra}) {
            SCOPED_TRACE(testing::Message()
                         << through_texture << ", kind " << static_cast<int>(kind));
            const auto whole = DDSImageFromPixmap(WriteGrid(kind), platform::kMipmappedImage);
            const auto cells = DDSAnimImageFromPixmap(WriteGrid(kind), 4, 4, 2, 2, 0);
            ASSERT_TRUE(whole && cells);
            EXPECT_EQ(whole->pixmap(0)->dds_fmt != 0, through_texture);
            EXPECT_THAT(Draw(*whole).At(1, 1), IsColor(CellColor(0)));
            EXPECT_THAT(Draw(*whole).At(10, 6), IsColor(CellColor(5)));
            EXPECT_THAT(Draw(*cells, 0).At(1, 1), IsColor(CellColor(2)));
            EXPECT_THAT(Draw(*cells, 1).At(3, 3), IsColor(CellColor(3)));
        }
    }
}

TEST_F(DdsImageTest, CellsThatDoNotFitAndOtherFilesGiveNull) {
    const std::string grid = WriteGrid(DdsKind::kDxt1);
    for (const auto& [size, first, count] :
         {std::array{4, 5, 2}, {4, 6, 1}, {4, -1, 1}, {4, 0, 0}, {0, 0, 1}, {9, 0, 1}}) {
        EXPECT_FALSE(DDSAnimImageFromPixmap(grid, size, size, first, count));
    }
    const CapturedLog log;
    const std::string plain = folder.Write("plain.dds", MakeTgaFile(NumberedCells(1, 1, 4)));
    EXPECT_FALSE(DDSImageFromPixmap(plain));
    EXPECT_THAT(log.lines, ElementsAre(" No pixmap image loaded: " + plain));
}

TEST_F(DdsImageTest, ThePixmapLoaderGivesRedFirstAndKeepsTheImageUntilItIsFreed) {
    const auto pixmap = platform::LoadPixmap(
        folder.Write("a.dds", MakeDdsFile({DdsKind::kBgr, 10, 2, 2}, Color{1, 2, 3})));
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->ReadPixel(9, 1), 0xFF010203u);

    const auto dds = TDDS::dds_list.back();
    const auto level = dds->mipmaps.at(0);
    EXPECT_THAT((std::array{*dds->pitch, *dds->format, *level->width}), ElementsAre(30, GL_BGR, 5));
    EXPECT_EQ(TDDS::StringPtr(dds->buffer).substr(0, 4), "DDS ");
    dds->FreeDDS();
    dds->FreeDDS();
    EXPECT_FALSE(dds->exists || level->exists || level->dxt || *level->width);
    EXPECT_TRUE(TDDS::dds_list.empty());
}

TEST_F(DdsImageTest, TheDumpShowsEachFieldAndNullForALevelWithoutAFileBuffer) {
    const auto pixmap = platform::LoadPixmap(
        folder.Write("a.dds", MakeDdsFile({DdsKind::kDxt5, 8, 4, 2}, CellColor(0))));
    ASSERT_TRUE(pixmap);
    const auto dds = TDDS::OfPixmap(pixmap);
    const auto level = dds->mipmaps.at(0);
    const CapturedLog log;
    dds->DebugFields(0, 0);
    level->DebugFields(2, 0);
    const auto fields = [](const std::string& indent, const auto& image,
                           const std::string& buffer) {
        return std::vector<std::string>{
            indent + " DDS instance: " + PointerString(image->instance),
            indent + " buffer: " + buffer,
            indent + " dxt: " + PointerString(image->dxt),
            indent + " width: " + std::to_string(*image->width),
            indent + " height: " + std::to_string(*image->height),
            indent + " depth: " + std::to_string(*image->depth),
            indent + " mipmapcount: " + std::to_string(*image->mipmapcount),
            indent + " pitch: " + std::to_string(*image->pitch),
            indent + " size: " + std::to_string(*image->size),
            indent + " format: " + std::to_string(0x83F3),
            indent + " components: 4",
            indent + " target: " + std::to_string(GL_TEXTURE_2D),
            ""};
    };
    auto expected = fields("", dds, PointerString(dds->buffer));
    const auto of_level = fields("  ", level, "Null");
    expected.insert(expected.end(), of_level.begin(), of_level.end());
    EXPECT_THAT(log.lines, testing::ElementsAreArray(expected));
    EXPECT_EQ(*level->width, 4);
    dds->FreeDDS();
}

TEST_F(DdsImageTest, PitchesAndTheFiltersAndWrapsOfBothKindsOfFlags) {
    constexpr int kDxt1 = 0x83F0, kDxt3 = 0x83F2, kDxt5 = 0x83F3;
    for (const auto& [width, format, components, pitch] : {std::array{10, kDxt1, 0, 24},
                                                           {10, kDxt3, 0, 48},
                                                           {1, kDxt5, 0, 16},
                                                           {10, GL_RGB, 3, 30},
                                                           {10, GL_RGBA, 4, 40}}) {
        EXPECT_EQ(TDDS::GetPitch(width, format, components), pitch) << std::hex << format;
    }

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const auto parameters = [] {
        std::array<GLint, 4> values{};
        for (int i = 0; const GLenum parameter : {GL_TEXTURE_MAG_FILTER, GL_TEXTURE_MIN_FILTER,
                                                  GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glGetTexParameteriv(GL_TEXTURE_2D, parameter, &values[i++]);
        }
        return values;
    };
    // Flags of a 2D image: 2 smooth, 4 mipmapped; always clamped.
    for (const auto& [flags, mag, min] : {std::array{0, GL_NEAREST, GL_NEAREST},
                                          {4, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
                                          {2, GL_LINEAR, GL_LINEAR},
                                          {6, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR}}) {
        TDDS::ImageParameters(flags);
        EXPECT_THAT(parameters(), ElementsAre(mag, min, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE))
            << flags;
    }
    // Flags of a texture: 8 mipmapped, 0x10 and 0x20 clamp u and v.
    const auto pixmap = platform::LoadPixmap(
        folder.Write("a.dds", MakeDdsFile({DdsKind::kRgba, 4, 4}, CellColor(0))));
    const auto dds = TDDS::OfPixmap(pixmap);
    ASSERT_TRUE(dds);
    for (const auto& [flags, filter, min, wrap_s, wrap_t] :
         {std::array{0, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT},
          {8 | 0x10, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, GL_REPEAT},
          {0x20, GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_CLAMP_TO_EDGE}}) {
        dds->TextureParameters(flags);
        EXPECT_THAT(parameters(), ElementsAre(filter, min, wrap_s, wrap_t)) << flags;
    }
    dds->FreeDDS();
    glDeleteTextures(1, &name);
}

TEST_F(DdsImageTest, ATinyCompressedPixmapHoldsItsWholeBlock) {
    const auto file = MakeDdsFile({DdsKind::kDxt5, 1, 1}, CellColor(0));
    const auto pixmap = platform::LoadPixmap(folder.Write("a.dds", file));
    EXPECT_THAT(pixmap->pixels(), testing::ElementsAreArray(file.end() - 16, file.end()));
    TDDS::OfPixmap(pixmap)->FreeDDS();
}

TEST_F(DdsImageTest, AGreyImageBecomesRgba) {
    const auto pixmap = platform::LoadPixmap(folder.Write("grey.pgm", "P5 2 1 255 AB"));
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->ReadPixel(1, 0), 0xFF424242u);
}

}  // namespace
}  // namespace lumora::test

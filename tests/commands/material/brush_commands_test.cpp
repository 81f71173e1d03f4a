#include <utility>

#include "engine/core/scene/brush.h"
#include "tests/commands/command_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using BrushCommandTest = CommandTest;

TEST_F(BrushCommandTest, SettingsAndFieldsReachThePicture) {
    CameraClsColor(camera, 0, 0, 100);
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    const auto brush = CreateBrush(200, 0, 0);
    *brush->green = 0.4f;
    PaintMesh(quad, CopyBrush(brush));
    EXPECT_THAT(RenderMiddle(), IsColor(200, 102, 0));

    BrushGLColor(brush, 1, 0, 0, 0.5f);
    BrushGLBlendFunc(brush, GL_SRC_ALPHA, GL_ONE);
    PaintMesh(quad, brush);
    EXPECT_THAT(RenderMiddle(), IsColor(128, 0, 100));
}

TEST_F(BrushCommandTest, BlendFactorsThatGLDoesNotKnowAreIgnored) {
    CameraClsColor(camera, 0, 0, 100);
    const auto quad = CreateQuad();
    PositionEntity(quad, 0, 0, 2);
    const auto brush = CreateBrush(255, 0, 0);
    BrushAlpha(brush, 0.5f);  // Blended, so by the factors.
    BrushGLBlendFunc(brush, GL_ONE, GL_ONE);
    for (const auto& [source, destination] :
         {std::pair{GL_LINE_STRIP, GL_ONE}, {GL_ONE, -1}, {0x7fff, GL_ZERO}, {GL_ONE, GL_ADD}}) {
        BrushGLBlendFunc(brush, source, destination);
        EXPECT_EQ(brush->object()->gl_blend_src, GL_ONE);
        EXPECT_EQ(brush->object()->gl_blend_dst, GL_ONE);
    }
    PaintMesh(quad, brush);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 100));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(BrushCommandTest, ALoadedBrushsTextureIsListedAndFreedWithTheOthers) {
    const TempFolder folder;
    const auto brush = LoadBrush(folder.Write("a.tga", MakeTgaFile(NumberedCells(1, 1, 2))));
    const auto loaded = GetBrushTexture(brush, 0);
    EXPECT_TRUE(TTexture::tex_list.Contains(loaded));
    const auto made = CreateTexture(2, 2);
    BrushTexture(brush, made, 0, 2);
    BrushTexture(brush, made, 0, 3);
    EXPECT_EQ(brush->tex[2], made);
    EXPECT_EQ(brush->cache_frame[2], static_cast<int>(*made->texture));

    brush->FreeBrushTextures();
    EXPECT_FALSE(loaded->exists || made->exists || brush->tex[0] || brush->tex[3]);
    EXPECT_EQ(TTexture::tex_map.size(), 0);
}

TEST_F(BrushCommandTest, OnlyAFreeStandingBrushCanBeFreed) {
    const std::shared_ptr<TBrush> embedded = camera->brush;
    const auto copy = TBrush::GetEntityBrush(camera);
    EXPECT_EQ(TBrush::CompareBrushes(copy, embedded), 1);
    EXPECT_EQ(TBrush::brush_list.Snapshot(), std::vector{copy});

    FreeBrush(embedded);
    FreeBrush(copy);
    EXPECT_EQ(embedded->exists, 1);
    EXPECT_EQ(copy->exists, 0);
    EXPECT_EQ(TBrush::CompareBrushes(copy, nullptr), 0);
}

}  // namespace
}  // namespace lumora::test

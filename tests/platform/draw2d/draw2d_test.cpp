#include "platform/draw2d/draw2d.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "platform/display/graphics.h"
#include "platform/draw2d/text.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/gl_test.h"

namespace lumora::platform {
namespace {

using test::IsColor;
using test::ReadFrame;
using test::ReadPixel;

class Draw2dTest : public test::GlTest {
protected:
    /// The top left corner of the frame as rows of text, with '#' for white.
    static std::vector<std::string> Picture(int width, int height) {
        const test::Frame frame = ReadFrame();
        std::vector<std::string> rows(height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) rows[y] += frame.At(x, y).red == 255 ? '#' : '.';
        }
        return rows;
    }
};

TEST_F(Draw2dTest, ShapesLandOnTheirPixels) {
    DrawRect(0, 0, 3, 2);
    DrawRect(3.4f, 5.4f, -2.2f, -2);
    DrawRect(0, 5, 0, 1);
    DrawLine(5, 0, 5, 3);
    DrawLine(7, 0, 7, 3, /*draw_last_pixel=*/false);
    DrawLine(0.1f, 6, 10, 6);
    DrawLine(9, 0, 12, 3);
    DrawOval(14, 0, 8, 6);
    EXPECT_THAT(Picture(23, 7), testing::ElementsAre("###..#.#.#......####...",  //
                                                     "###..#.#..#....######..",  //
                                                     ".....#.#...#..########.",  //
                                                     ".##..#......#.########.",  //
                                                     ".##............######..",  //
                                                     "................####...",  //
                                                     "###########............"));
}

TEST_F(Draw2dTest, ScaleStretchesFromTheFirstPointAndTheViewportClips) {
    SetScale(2, 3);
    DrawRect(1, 1, 2, 1);
    DrawLine(1, 5, 3, 5);
    SetViewport({8, 2, 3, 2});
    DrawOval(-20, -30, 30, 30);
    EXPECT_EQ(GetViewport(), (Viewport{8, 2, 3, 2}));
    EXPECT_THAT(Picture(12, 6), testing::ElementsAre("............",  //
                                                     ".####.......",  //
                                                     ".####...###.",  //
                                                     ".####...###.",  //
                                                     "............",  //
                                                     ".#####......"));
}

TEST_F(Draw2dTest, EachBlendModeMixesAsItShouldAndInOrder) {
    const struct {
        BlendMode mode;
        float alpha;
        test::Color result;
    } cases[] = {
        {BlendMode::kMask, 0.49f, {100, 200, 40}}, {BlendMode::kMask, 0.5f, {200, 0, 255}},
        {BlendMode::kSolid, 0, {200, 0, 255}},     {BlendMode::kAlpha, 0.25f, {125, 150, 94}},
        {BlendMode::kAlpha, 1.5f, {200, 0, 255}},  {BlendMode::kAdditive, 0.5f, {200, 200, 168}},
        {BlendMode::kMultiply, 0.5f, {78, 0, 40}},
    };
    float x = 0;
    for (const auto& blend : cases) {
        SetBlend(BlendMode::kSolid);
        SetColor(100, 200, 40);
        DrawRect(x, 0, kSize, 1);
        SetBlend(blend.mode);
        SetAlpha(blend.alpha);
        SetColor(200, -7, 300);
        DrawRect(x++, 0, 1, 1);
    }
    for (int i = 0; i < std::ssize(cases); ++i) {
        EXPECT_THAT(ReadPixel(i, 0), IsColor(cases[i].result)) << i;
    }
}

void UseGreenProgram() {
    const char* source = "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }";
    const GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader);
    glLinkProgram(program);
    glUseProgram(program);
}

void SpoilTextureUnit(GLenum unit) {
    const std::array<GLubyte, 4> black{};
    glActiveTexture(unit);
    glClientActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, 900);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    for (const GLenum matrix : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
        glMatrixMode(matrix);
        glTranslatef(0.3f, 5, 7);
    }
}

/// Leaves GL as hostile to 2D drawing as a 3D renderer could.
void SpoilGlState() {
    UseGreenProgram();
    SpoilTextureUnit(GL_TEXTURE0);
    SpoilTextureUnit(GL_TEXTURE2);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableVertexAttribArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 1);
    for (const GLenum feature : {GL_LIGHTING, GL_FOG, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE,
                                 GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_BLEND, GL_CLIP_PLANE1}) {
        glEnable(feature);
    }
    const std::array<GLdouble, 4> nowhere{0, 0, 0, -1};
    glClipPlane(GL_CLIP_PLANE1, nowhere.data());
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, -1);
    glDepthFunc(GL_NEVER);
    glStencilFunc(GL_NEVER, 0, 0);
    glAlphaFunc(GL_NEVER, 0);
    glBlendEquation(GL_MIN);
    glCullFace(GL_FRONT_AND_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glScissor(0, 0, 1, 1);
    glViewport(3, 3, 5, 5);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 3);
}

std::vector<std::array<GLfloat, 16>> SampleGlState() {
    std::vector<std::array<GLfloat, 16>> state;
    for (const GLenum name : {GL_CURRENT_PROGRAM,    GL_ARRAY_BUFFER_BINDING,
                              GL_ACTIVE_TEXTURE,     GL_CLIENT_ACTIVE_TEXTURE,
                              GL_TEXTURE_BINDING_2D, GL_TEXTURE_2D,
                              GL_MATRIX_MODE,        GL_PROJECTION_MATRIX,
                              GL_MODELVIEW_MATRIX,   GL_TEXTURE_MATRIX,
                              GL_VIEWPORT,           GL_SCISSOR_BOX,
                              GL_LIGHTING,           GL_BLEND,
                              GL_BLEND_SRC,          GL_ALPHA_TEST_FUNC,
                              GL_CURRENT_COLOR,      GL_COLOR_ARRAY,
                              GL_NORMAL_ARRAY,       GL_SHADE_MODEL,
                              GL_POLYGON_MODE,       GL_UNPACK_ROW_LENGTH,
                              GL_ATTRIB_STACK_DEPTH}) {
        glGetFloatv(name, state.emplace_back().data());
    }
    return state;
}

void DrawShapesAndText() {
    SetBlend(BlendMode::kMask);
    SetColor(200, 100, 50);
    DrawOval(2, 20, 50, 30);
    SetBlend(BlendMode::kAdditive);
    DrawLine(0, 0, 63, 50);
    DrawText("Ag", 4, 20);
}

TEST_F(Draw2dTest, NeitherDependsOnNorChangesTheGlState) {
    DrawShapesAndText();
    const test::Frame expected = ReadFrame();

    OpenGraphics({.width = kSize, .height = kSize});
    glClear(GL_COLOR_BUFFER_BIT);
    SpoilGlState();
    const auto state = SampleGlState();
    DrawShapesAndText();
    FlushGraphics();
    EXPECT_EQ(SampleGlState(), state);
    EXPECT_TRUE(ReadFrame() == expected);
}

TEST_F(Draw2dTest, AllocatesNothingOnceWarm) {
    const auto frame = [] {
        for (int i = 0; i < 500; ++i) DrawShapesAndText();
        Flip();
    };
    frame();
    EXPECT_EQ(test::CountAllocations(frame), 0u);
}

TEST_F(Draw2dTest, NothingCarriesOverIntoNewGraphics) {
    SetViewport({0, 0, 2, 2});
    DrawRect(0, 0, kSize, kSize);
    CloseGraphics();
    DrawShapesAndText();

    OpenGraphics({.width = 20, .height = 10});
    glClear(GL_COLOR_BUFFER_BIT);
    DrawRect(15, 5, 100, 100);
    EXPECT_EQ(ReadFrame().Count(IsColor(255, 255, 255)), 25);
    EXPECT_EQ(ReadFrame().Count(IsColor(0, 0, 0)), 175);
}

}  // namespace
}  // namespace lumora::platform

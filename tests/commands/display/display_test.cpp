#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/io/path.h"
#include "tests/commands/command_test.h"
#include "tests/support/captured_output.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Display : public WorldTest {
protected:
    ~Display() override { CloseGraphics(); }
};

TEST_F(Display, AWindowFillsTheWorldSettings) {
    ASSERT_EQ(OpenGraphics3D(96, 48, 32, 2, 75, -2), 1);
    EXPECT_EQ(TGlobal3D::gfx_obj->depth, 0);
    EXPECT_EQ(TGlobal3D::gfx_obj->buffers, 30);
    EXPECT_EQ(RenderWidth(), 96);
    EXPECT_EQ(RenderHeight(), 48);
    EXPECT_EQ(*TGlobal3D::rate, 75);
    EXPECT_EQ(*TGlobal3D::vbo_enabled, THardwareInfo::VBOSupport);
    EXPECT_GE(TGlobal3D::GL_Version, 2.0f);
    EXPECT_GT(THardwareInfo::ScreenWidth, 0);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_EQ(InitEngineBindingModule(), 0);
}

TEST_F(Display, CamerasTakeTheRenderSizeThatTheyAreTold) {
    ASSERT_EQ(OpenGraphics3D(96, 48), 1);
    SetRenderSize(40, 20);
    EXPECT_EQ(RenderWidth(), 40);
    EXPECT_EQ(RenderHeight(), 20);
    const auto camera = CreateCamera();
    EXPECT_EQ(*camera->vwidth, 40);
    EXPECT_EQ(*camera->vheight, 20);
}

TEST_F(Display, AFailureIsToldAndLeavesCommandsHarmless) {
    EXPECT_THAT(CaptureStdout([] { EXPECT_EQ(OpenGraphics3D(0, 48), 0); }), EndsWith("0x48\n"));
    EXPECT_THAT(Graphics3DError(), HasSubstr("0x48"));
    CaptureStdout([] { EXPECT_EQ(OpenGraphics3D(64, 48, 0, 2, 60, -1, /*on_canvas=*/1), 0); });
    EXPECT_THAT(Graphics3DError(), HasSubstr("context"));
    const auto camera = CreateCamera();
    const auto cube = CreateCube();
    CreateLight();
    CreateShadow(cube);
    const auto stencil = CreateStencil();
    StencilMesh(stencil, cube);
    RenderWorld();
    BeginMax2D();
    EndMax2D();
    cube->Render();
    cube->UpdateShadow();
    TShadowObject::Update(camera);
    TShadowObject::RenderVolume();
    TShadowObject::ShadowRenderWorldZFail();
    UseStencil(stencil);

    EXPECT_EQ(OpenGraphics3D(64, 48), 1);
    EXPECT_EQ(Graphics3DError(), "");
}

TEST_F(Display, TheWorldOutlivesItsDisplay) {
    ASSERT_EQ(OpenGraphics3D(64, 64), 1);
    CreateCamera();
    CreateLight();
    PositionEntity(CreateCube(), 0, 0, 4);
    RenderWorld();
    const Frame before = ReadFrame();
    ASSERT_EQ(OpenGraphics3D(64, 64), 1);
    RenderWorld();
    EXPECT_EQ(ReadFrame(), before);
}

TEST_F(Display, ShadersNeedBothStages) {
    THardwareInfo::Extensions =
        "GL_ARB_shader_objects GL_ARB_vertex_shader GL_ARB_texture_env_combine";
    THardwareInfo::ReadExtensions();
    EXPECT_EQ(THardwareInfo::ShaderSupport, 0);
    EXPECT_EQ(THardwareInfo::TexBlendSupport, 1);
    THardwareInfo::Extensions += " GL_ARB_fragment_shader";
    THardwareInfo::ReadExtensions();
    EXPECT_EQ(THardwareInfo::ShaderSupport, 1);
}

TEST_F(Display, TheReportListsEveryExtension) {
    THardwareInfo::Extensions = "GL_one GL_two";
    const std::string printed = CaptureStdout([] { THardwareInfo::DisplayInfo(0); });
    EXPECT_THAT(printed, StartsWith("Hardwareinfo:\n\nWidth:  "));
    EXPECT_THAT(printed, EndsWith("\n\nOpenGL Extensions:\nGL_one\nGL_two\n\n- Ready -\n"));

    const TempFolder folder;
    const platform::ScopedWorkingDirectory inside(folder.path().string());
    EXPECT_EQ(CaptureStdout([] { THardwareInfo::DisplayInfo(1); }), "");
    std::ostringstream written;
    written << std::ifstream("HardwareInfo.txt").rdbuf();
    EXPECT_THAT(written.str(), EndsWith("GL_two\r\n\r\n- Ready -\r\n"));
}

using Framebuffer = CommandTest;

TEST_F(Framebuffer, ItsStatusIsLoggedInWords) {
    const CapturedLog log;
    CheckFramebufferStatus(GL_FRAMEBUFFER);
    GLuint empty = 0;
    glGenFramebuffers(1, &empty);
    glBindFramebuffer(GL_FRAMEBUFFER, empty);
    CheckFramebufferStatus(GL_FRAMEBUFFER);
    glDeleteFramebuffers(1, &empty);
    EXPECT_THAT(log.lines, ElementsAre(" FBO created", " Missing attachment"));
}

TEST_F(Framebuffer, ATargetThatIsNoFramebuffersFailsWithoutAGlError) {
    ASSERT_TRUE(GLEW_VERSION_3_0);  // For the read and draw targets.
    const struct {
        int target;
        const char* line;
    } kCases[] = {
        {GL_READ_FRAMEBUFFER, " FBO created"},
        {GL_DRAW_FRAMEBUFFER, " FBO created"},
        {0, " FBO failed: 0"},
        {-1, " FBO failed: 0"},
        {GL_TEXTURE_2D, " FBO failed: 0"},
        {GL_RENDERBUFFER, " FBO failed: 0"},
    };
    for (const auto& [target, line] : kCases) {
        SCOPED_TRACE(target);
        const CapturedLog log;
        CheckFramebufferStatus(target);
        EXPECT_THAT(log.lines, ElementsAre(line));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

}  // namespace
}  // namespace lumora::test

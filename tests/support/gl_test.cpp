#include "tests/support/gl_test.h"

#include "platform/display/graphics.h"

namespace lumora::test {

GlTest::GlTest(int width, int height) {
    platform::OpenGraphics({.width = width, .height = height});
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

GlTest::~GlTest() {
    if (!platform::CurrentGraphics()) return;
    platform::FlushGraphics();
    const GLenum error = glGetError();
    EXPECT_TRUE(error == GL_NO_ERROR) << "the test left GL error 0x" << std::hex << error;
    platform::CloseGraphics();
}

}  // namespace lumora::test

#include "engine/core/gl/context.h"

#include "engine/core/gl/gl.h"

namespace lumora::engine::gl {
namespace {

unsigned contexts_begun = 0;
unsigned context_id = 0;

/// Drivers from before GL 3 may have framebuffer objects only as the EXT extension. Its functions
/// and constants are the same, so they can stand in and the engine needs no second way to call
/// them.
void FallBackToExtFramebuffers() {
    if (GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object || !GLEW_EXT_framebuffer_object) return;
    glBindFramebuffer = glBindFramebufferEXT;
    glBindRenderbuffer = glBindRenderbufferEXT;
    glCheckFramebufferStatus = glCheckFramebufferStatusEXT;
    glDeleteFramebuffers = glDeleteFramebuffersEXT;
    glDeleteRenderbuffers = glDeleteRenderbuffersEXT;
    glFramebufferRenderbuffer = glFramebufferRenderbufferEXT;
    glFramebufferTexture2D = glFramebufferTexture2DEXT;
    glGenerateMipmap = glGenerateMipmapEXT;
    glGenFramebuffers = glGenFramebuffersEXT;
    glGenRenderbuffers = glGenRenderbuffersEXT;
    glGetRenderbufferParameteriv = glGetRenderbufferParameterivEXT;
    glRenderbufferStorage = glRenderbufferStorageEXT;
}

}  // namespace

bool BeginContext() {
    const bool usable = glGetString(GL_VERSION) != nullptr && glewInit() == GLEW_OK;
    if (usable) FallBackToExtFramebuffers();
    context_id = usable ? ++contexts_begun : 0;
    return usable;
}

void EndContext() { context_id = 0; }

unsigned ContextId() { return context_id; }

}  // namespace lumora::engine::gl

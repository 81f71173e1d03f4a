#include "engine/core/gl/context.h"

#include "engine/core/gl/gl.h"

namespace lumora::engine::gl {
namespace {

unsigned contexts_begun = 0;
unsigned context_id = 0;

}  // namespace

bool BeginContext() {
    const bool usable = glGetString(GL_VERSION) != nullptr && glewInit() == GLEW_OK;
    context_id = usable ? ++contexts_begun : 0;
    return usable;
}

void EndContext() { context_id = 0; }

unsigned ContextId() { return context_id; }

}  // namespace lumora::engine::gl

#include "engine/core/render/geometry_view.h"

#include "engine/core/gl/gl.h"

namespace lumora::engine {

const void* VertexStream::Bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    return memory;
}

}  // namespace lumora::engine

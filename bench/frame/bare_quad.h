#pragma once

#include <string>

#include "engine/core/gl/gl_name.h"

namespace kelvane {

/// A fragment shader on one quad in plain OpenGL: no clearing, no depth test, no upload, no
/// overlays. Its spectrum is a constant one, in a mipmapped texture like the visualizer's.
class BareQuad {
public:
    /// Throws `std::runtime_error` when the shader does not link.
    BareQuad(const std::string& fragment_file, int width, int height);

    /// Leaves the GL state as it found it.
    void Draw() const;

private:
    lumora::engine::gl::ProgramName program_;
    lumora::engine::gl::TextureName spectrum_;
};

}  // namespace kelvane

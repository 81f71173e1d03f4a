#include "engine/core/base/callout.h"
#include "engine/core/gl/gl.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/texture/texture.h"
#include "engine/geometry/texture/texture_storage.h"

namespace lumora::engine {
namespace {

/// The same for the renderbuffer that is bound.
void ProvideRenderbufferStorage(const LevelShape& shape) {
    LevelShape stored;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &stored.width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &stored.height);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT,
                                 &stored.internal_format);
    if (stored == shape) return;
    glRenderbufferStorage(GL_RENDERBUFFER, shape.internal_format, shape.width, shape.height);
}

/// A `name` of 0 leaves the framebuffer without colour.
void AttachColor(GLenum image_target, GLuint name) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image_target, name, 0);
    const GLenum buffer = name != 0 ? GL_COLOR_ATTACHMENT0 : GL_NONE;
    glDrawBuffer(buffer);
    glReadBuffer(buffer);
}

void AttachRenderbuffer(GLenum attachment, GLuint name) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

}  // namespace

void Texture::BindFramebuffer() {
    if (!framebuffer_name_) {
        framebuffer_name_ = gl::FramebufferName::Generate();
        renderbuffer_name_ = gl::RenderbufferName::Generate();
        framebuffer = {framebuffer_name_.get(), renderbuffer_name_.get()};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_name_.get());
}

void Texture::FinishRendering() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(Target(), texture);
    AllowAllLevels(Target());
    glGenerateMipmap(Target());
}

// The camera's viewport lies in the texture as it would in the window, from the top left corner,
// so that one fitted to the texture fills it whatever the window's size.
//
// Neither draws from inside a callback: the drawing would meet the callback again, and would
// take the framebuffer from the drawing around it. Nor into a texture that GL cannot hold: one
// without pixels, or one larger than the driver allows. Each holds the frees that the scene's
// callbacks ask for until it is done with the texture and the camera, which may be among them:
// the camera's own render would carry them out before the texture had its mip levels, which
// would then be built on a deleted name.

bool Texture::CanRenderInto() const {
    if (Callout::Inside() || !FitsGl()) return false;
    GLint longest_buffer = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest_buffer);
    return width <= longest_buffer && height <= longest_buffer;
}

void Texture::CameraToTex(Camera& camera, Stencil stencil) {
    if (!CanRenderInto()) return;
    const Callout::WorldBusy busy;
    Global3D::camera_in_use = &camera;
    const auto target = BindForWriting();
    if (!target || !glGenFramebuffers) return;
    const LevelShape shape{width, height, GL_RGBA8};
    if (IsCubeMap()) {
        ProvideCubeStorage(shape);
    } else {
        ProvideStorage(*target, shape);
    }

    BindFramebuffer();
    AttachColor(*target, texture);
    const bool has_stencil = stencil == Stencil::kWith;
    const GLuint renderbuffer = renderbuffer_name_.get();
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    ProvideRenderbufferStorage(
        {width, height, has_stencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT});
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, renderbuffer);
    if (has_stencil) AttachRenderbuffer(GL_STENCIL_ATTACHMENT, renderbuffer);

    {
        const Camera::ViewportScope placed(camera, camera.ViewportIn(height));
        camera.Render();
        if (Global3D::Shadows_enabled == 1) ShadowObject::Update(camera);
    }

    AttachRenderbuffer(GL_STENCIL_ATTACHMENT, 0);
    FinishRendering();
}

void Texture::DepthBufferToTex(Camera* camera) {
    if (!CanRenderInto()) return;
    const Callout::WorldBusy busy;
    if (camera) Global3D::camera_in_use = camera;
    if (IsCubeMap() || !BindForWriting()) return;
    if (!camera) {
        CopyFromWindow(GL_TEXTURE_2D, GL_DEPTH_COMPONENT24);
        return;
    }
    if (!glGenFramebuffers) return;
    ProvideStorage(GL_TEXTURE_2D, {width, height, GL_DEPTH_COMPONENT24});
    BindFramebuffer();
    AttachColor(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    {
        const Camera::ViewportScope placed(*camera, camera->ViewportIn(height));
        camera->Render();
    }
    FinishRendering();
}

}  // namespace lumora::engine

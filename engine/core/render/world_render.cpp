#include "engine/core/render/world_render.h"

#include "engine/core/base/callout.h"
#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/anti_alias.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/postfx/post_fx.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/texture/texture.h"
#include "engine/geometry/texture/texture_flags.h"

namespace lumora::engine {
namespace {

/// A masked texel is drawn from this alpha on.
constexpr float kMaskThreshold = 0.5f;

void SetGlDefaults() {
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, kMaskThreshold);
    glDepthMask(GL_TRUE);
    for (const GLenum capability :
         {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE}) {
        glEnable(capability);
    }
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) {
        glEnableClientState(array);
    }
    constexpr float kGrey = Global3D::kDefaultAmbient;
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Rgba{kGrey, kGrey, kGrey, 1}.data());
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
}

// ---- Shadows ----

/// The shadow pass of every shown camera, once all of them have drawn.
void RenderShadows() {
    if (Camera::cam_list.empty() || Global3D::Shadows_enabled != 1) return;
    for (Camera* camera : Camera::cam_list) {
        Global3D::camera_in_use = camera;
        if (!camera->Hidden()) ShadowObject::Update(*camera);
    }
}

// ---- Cameras ----

void RenderCameras() {
    Camera::cam_list.Sort(CompareCameraOrder);
    // A camera that a callback makes waits for the next render.
    for (Camera* camera : Camera::cam_list.Snapshot()) {
        Global3D::camera_in_use = camera;
        if (!camera->Hidden()) camera->Render();
    }
    RenderShadows();
}

// ---- Post effects ----

/// Every post effect, also without cameras. The world's camera is the same afterwards.
void RenderPostEffects() {
    if (PostFX::postfx_list.empty()) return;
    const Ref<Camera> in_use = Global3D::camera_in_use;
    for (PostFX* chain : PostFX::postfx_list.Snapshot()) chain->Render();
    Global3D::camera_in_use = in_use.get();
}

// ----

}  // namespace

void GraphicsInit3D() {
    SetGlDefaults();
    Texture::TextureFilter("", Bits(TextureFlag::kColor, TextureFlag::kMipmapped));
    if (!GLEW_VERSION_1_5) Global3D::vbo_enabled = 0;

    Global3D::ambient_shader = nullptr;
    Shader::current_program = 0;
    if (GLEW_VERSION_2_0) glUseProgram(0);
    Global3D::fog_enabled = 0;
    Global3D::ambient_red = Global3D::ambient_green = Global3D::ambient_blue =
        Global3D::kDefaultAmbient;
    Global3D::Shadows_enabled = 0;
    state_cache::Forget();
}

void RenderWorld() {
    if (Callout::Inside()) return;
    const Callout::WorldBusy busy;
    DrawAntiAliased(RenderCameras);
    RenderPostEffects();
}

bool CompareCameraOrder(const Camera& first, const Camera& second) {
    return first.order > second.order;
}

}  // namespace lumora::engine

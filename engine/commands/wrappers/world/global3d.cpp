#include "engine/commands/wrappers/world/global3d.h"

#include <string>

#include "engine/commands/display/gl_states.h"
#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/entries/texture_entries.h"
#include "engine/commands/entries/world_entries.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/shader/shader.h"
#include "engine/commands/wrappers/world/use.h"
#include "engine/core/gl/gl.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/shader/shader.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

/// The GL light model's ambient light at the start of 3D rendering.
constexpr GLfloat kStartAmbient[] = {0.5f, 0.5f, 0.5f, 1};

std::string DescribeFramebufferStatus(GLenum status) {
    switch (status) {
        case GL_FRAMEBUFFER_COMPLETE_EXT: return " FBO created";
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT: return " Incomplete attachment";
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_EXT: return " Missing attachment";
        case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT: return " Incomplete dimensions";
        case GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT: return " Incomplete formats";
        case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT: return " Incomplete draw buffer";
        case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT: return " Incomplete read buffer";
        case GL_FRAMEBUFFER_UNSUPPORTED_EXT: return " Type is not supported";
        default: return " FBO failed: " + std::to_string(status);
    }
}

/// Whether GL takes `target` as a framebuffer's. The separate read and draw targets came with
/// GL 3; the older extension knows only the one.
bool IsFramebufferTarget(int target) {
    if (target == GL_FRAMEBUFFER) return true;
    const bool split_targets = GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object;
    return split_targets && (target == GL_READ_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER);
}

}  // namespace

void TGlobal3D::InitGlobals() {
    root_ent.get();  // So that the root is in `ent_map` from the start.
    Matrix_3DS = TMatPtr::Own(std::make_shared<engine::Matrix>());
    Matrix_MD2 = TMatPtr::Own(std::make_shared<engine::Matrix>());
    TUse::Matrix3DS(1, 0, 0, 0, 1, 0, 0, 0, -1);
    TUse::MatrixMD2(1, 0, 0, 0, 0, 1, 0, -1, 0);
    TUse::TextureFaces(0, 1, 2, 3, 4, 5);
    TUse::TextureFrames(0, 1, 2, 3, 4, 5);
}

void TGlobal3D::GraphicsInit() {
    if (!HasContextEntry()) return;
    PushGlState();
    Set3DState();
    glDepthMask(GL_TRUE);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kStartAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    TextureFilterEntry("",
                       engine::Bits(engine::TextureFlag::kColor, engine::TextureFlag::kMipmapped));
}

void TGlobal3D::EnableStates() { Enable3DCapabilities(); }

void TGlobal3D::CheckFramebufferStatus(int target) {
    // A target that GL does not take would leave an error and give 0, so it is not asked.
    const bool can_ask =
        HasContextEntry() && glCheckFramebufferStatus && IsFramebufferTarget(target);
    platform::DebugLog(DescribeFramebufferStatus(can_ask ? glCheckFramebufferStatus(target) : 0));
}

void TGlobal3D::UpdateWorld(float speed) {
    UpdateWorldEntry(speed);
    WrapCollisionPivots();
}

void TGlobal3D::UpdateEntityAnim(Handle<TMesh> mesh) { UpdateEntityAnimEntry(mesh->object()); }

void TGlobal3D::RenderWorld() {
    platform::FlushGraphics();
    RenderWorldEntry();
    for (const auto& plane : TMesh::plane_list) TMesh::UpdatePlane(plane);
}

void TGlobal3D::RenderCamera(Handle<TCamera> camera) { camera->Render(); }

void TGlobal3D::AmbientLight(float red, float green, float blue) {
    AmbientLightEntry(red, green, blue);
}

void TGlobal3D::Wireframe(int flag) { WireframeEntry(flag); }
void TGlobal3D::AntiAlias(int passes) { AntiAliasEntry(passes); }
void TGlobal3D::MSAntiAlias(int flag) { MSAntiAliasEntry(flag); }

void TGlobal3D::ClearWorld(int entities, int brushes, int textures) {
    if (entities) {
        DropCollisionPivots();
        FreeAllEntities();
        ClearCollisions();
    }
    if (brushes) FreeBrushesEntry();
    if (textures) FreeTexturesEntry();
}

void TGlobal3D::FreeAllEntities() { FreeAllEntitiesEntry(); }

void TGlobal3D::DebugGlobals(int level, int base) {
    const auto instance = [](const auto& wrapper) -> engine::Object* {
        return wrapper ? wrapper->instance : nullptr;
    };
    const DumpedObject own[] = {
        {"camera_in_use", instance(camera_in_use.get())},
        {"ambient_shader", instance(ambient_shader.get()), /*address_only=*/true},
    };
    DebugGlobalsEntry(&kDumpKey<engine::Global3D>, "Global", level, base, own);
}

}  // namespace lumora

#include "engine/commands/display/zorva2d.h"

#include "engine/commands/display/gl_states.h"
#include "engine/commands/entries/world_entries.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/display/graphics.h"

namespace lumora {
namespace {

constexpr int kRestoreOnly = 0;
constexpr int kSetUpPixels = 1;

bool Switches(int version) {
    return (version == kRestoreOnly || version == kSetUpPixels) && HasContextEntry();
}

}  // namespace

void TZorva2D::BeginMax2D(int version) {
    if (!Switches(version)) return;
    PopGlState();
    if (version == kSetUpPixels) Set2DState(*TGlobal3D::width, *TGlobal3D::height);
}

void TZorva2D::EndMax2D(int version) {
    if (!Switches(version)) return;
    platform::FlushGraphics();
    PushGlState();
    Set3DState();
    RestoreRasterSettingsEntry();
    *TGlobal3D::alpha_enable = *TGlobal3D::blend_mode = *TGlobal3D::fx1 = *TGlobal3D::fx2 =
        engine::Global3D::kUnknownState;
    TGlobal3D::camera_in_use->UpdateFog();
}

}  // namespace lumora

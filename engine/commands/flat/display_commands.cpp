#include "engine/commands/commands.h"

namespace lumora {

void BeginMax2D(int version) { TZorva2D::BeginMax2D(version); }

void EndMax2D(int version) { TZorva2D::EndMax2D(version); }

void SetRenderSize(int width, int height) {
    *TGlobal3D::width = width;
    *TGlobal3D::height = height;
}

int RenderWidth() { return *TGlobal3D::width; }

int RenderHeight() { return *TGlobal3D::height; }

void CheckFramebufferStatus(int target) { TGlobal3D::CheckFramebufferStatus(target); }

}  // namespace lumora

#include "engine/commands/commands.h"

namespace lumora {

void UpdateWorld(float anim_speed) { TGlobal3D::UpdateWorld(anim_speed); }

void RenderWorld() { TGlobal3D::RenderWorld(); }

void ClearWorld(int entities, int brushes, int textures) {
    TGlobal3D::ClearWorld(entities, brushes, textures);
}

void AmbientLight(float red, float green, float blue) { TGlobal3D::AmbientLight(red, green, blue); }

void Wireframe(int flag) { TGlobal3D::Wireframe(flag); }

void AntiAlias(int passes) { TGlobal3D::AntiAlias(passes); }

void MSAntiAlias(int flag) { TGlobal3D::MSAntiAlias(flag); }

}  // namespace lumora

#include "engine/commands/wrappers/shadow/shadow_object.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/data/field_dump.h"
#include "engine/commands/entries/shadow_entries.h"
#include "engine/commands/wrappers/scene/camera.h"

namespace lumora {

template class ObjectWrapper<TShadowObject, engine::ShadowObject>;

void TShadowObject::InitFields() {
    Wrapper::InitFields();
    static_cast<void>(ShadowMesh.get());
}

std::shared_ptr<TShadowObject> TShadowObject::CreateShadow(Handle<TMesh> mesh, int static_volume) {
    if (mesh.released()) return nullptr;
    return CreateObject(CreateShadowEntry(mesh->object(), static_volume));
}

void TShadowObject::FreeShadow() { FreeShadowEntry(instance); }

void TShadowObject::ResetShadow() { *VCreated = 0; }

void TShadowObject::RemoveShadowfromMesh(Handle<TMesh> mesh) {
    if (instance) RemoveShadowfromMeshEntry(instance, mesh->object());
}

void TShadowObject::ShadowInit() { ShadowInitEntry(); }

void TShadowObject::Update(Handle<TCamera> camera) { ShadowUpdateEntry(camera->object()); }

void TShadowObject::RenderVolume() { RenderVolumeEntry(); }

void TShadowObject::ShadowRenderWorldZFail() { ShadowRenderWorldZFailEntry(); }

void TShadowObject::DebugGlobals(int level, int base) {
    DebugGlobalsEntry(&kDumpKey<engine::ShadowObject>, "ShadowObject", level, base);
}

void TShadowObject::Init() { ShadowObjectInitEntry(instance); }

void TShadowObject::InitShadow() { InitShadowEntry(instance); }

void TShadowObject::UpdateAnim() { UpdateAnimEntry(instance); }

void TShadowObject::UpdateCaster() { UpdateCasterEntry(instance); }

}  // namespace lumora

#include "engine/commands/wrappers/shadow/shadow_object.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/shadow_entries.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

/// The settings in the order of the dump, by member id.
constexpr int kDumpedStatics[] = {10, 11, 15, 9, 12, 13, 14, 16, 17, 18, 19};

/// A static's value as text: whole numbers in decimal, others with nine significant digits.
std::string StaticText(int id) {
    if (const auto bytes = StaticByteEntry(class_id::kShadowObject, id); !bytes.empty()) {
        return std::to_string(bytes[0]);
    }
    if (const auto ints = StaticIntEntry(class_id::kShadowObject, id); !ints.empty()) {
        return std::to_string(ints[0]);
    }
    const auto floats = StaticFloatEntry(class_id::kShadowObject, id);
    if (floats.empty()) return "Null";
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%#.9g", static_cast<double>(floats[0]));
    return text.data();
}

}  // namespace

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

int TShadowObject::DebugGlobals(int level, int base) {
    std::string indent;
    for (int step = 1; step < std::max(level, base); ++step) indent += "  ";
    platform::DebugLog(indent + " ShadowObject: ");
    for (const int id : kDumpedStatics) {
        platform::DebugLog(indent + " " + ShadowObjectMemberName(id) + ": " + StaticText(id));
    }
    platform::DebugLog(indent);
    return 0;
}

void TShadowObject::Init() { ShadowObjectInitEntry(instance); }

void TShadowObject::InitShadow() { InitShadowEntry(instance); }

void TShadowObject::UpdateAnim() { UpdateAnimEntry(instance); }

void TShadowObject::UpdateCaster() { UpdateCasterEntry(instance); }

}  // namespace lumora

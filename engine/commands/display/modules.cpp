#include "engine/commands/display/modules.h"

#include <utility>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/debug/debug_overlay.h"
#include "engine/commands/display/hardware_info.h"
#include "engine/commands/entries/world_entries.h"
#include "engine/loaders/wrapped/images/pixmap_loaders.h"
#include "engine/loaders/wrapped/meshes/mesh_loader.h"
#include "platform/display/desktop.h"
#include "platform/display/graphics_observer.h"

namespace lumora {
namespace {

/// Lets the engine forget its GL names when their context goes, so that objects may outlive it.
struct ContextWatcher : platform::GraphicsObserver {
    void OnContextClosing() override { EndContextEntry(); }
};

}  // namespace

int InitEngineBindingModule() {
    static bool done = false;
    if (std::exchange(done, true)) return 0;

    static Immortal<ContextWatcher> watcher;
    RegisterDDSPixmapLoader();
    const platform::DisplayMode desktop = platform::DesktopMode();
    THardwareInfo::ScreenWidth = desktop.width;
    THardwareInfo::ScreenHeight = desktop.height;
    THardwareInfo::ScreenDepth = desktop.depth;
    THardwareInfo::ScreenHertz = desktop.hertz;
    RegisterMeshLoaders();
    return 1;
}

int InitDebugOverlayModule() {
    static bool done = false;
    if (std::exchange(done, true)) return 0;

    InitEngineBindingModule();
    RegisterPixmapLoaders();
    TDebug::InitGlobals();
    return 1;
}

}  // namespace lumora

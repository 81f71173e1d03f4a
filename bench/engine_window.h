#pragma once

#include "engine/core/gl/context.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "platform/display/graphics.h"

namespace lumora::engine {

/// A window of the world's size with the engine started in it; on closing, every entity is freed
/// before the context ends. Hold it as the first member of a benchmark's stage.
class EngineWindow {
public:
    EngineWindow() {
        platform::OpenGraphics({.width = Global3D::width, .height = Global3D::height});
        gl::BeginContext();
        GraphicsInit3D();
    }

    ~EngineWindow() {
        Entity::store.Clear();
        gl::EndContext();
        platform::CloseGraphics();
    }

    EngineWindow(const EngineWindow&) = delete;
    EngineWindow& operator=(const EngineWindow&) = delete;
};

}  // namespace lumora::engine

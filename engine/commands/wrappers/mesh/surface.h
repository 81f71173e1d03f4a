#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A block of vertices and triangles with a brush of its own.
class TSurface : public ObjectWrapper<TSurface, engine::Surface> {
public:
    static constexpr TPtrMap<TSurface> surf_map{};

private:
    LifeLog log_{"TSurface"};
};

}  // namespace lumora

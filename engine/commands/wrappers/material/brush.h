#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A material: colour, shininess, blend mode, effects and texture layers.
class TBrush : public ObjectWrapper<TBrush, engine::Brush> {
public:
    static constexpr TPtrMap<TBrush> brush_map{};

private:
    LifeLog log_{"TBrush"};
};

}  // namespace lumora

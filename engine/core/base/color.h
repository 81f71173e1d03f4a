#pragma once

namespace lumora::engine {

/// Commands give colour components from 0 to this; the engine stores them from 0 to 1.
inline constexpr float kFullColor = 255;

constexpr float UnitColor(float component) {
    return static_cast<float>(component * (1.0 / kFullColor));
}

}  // namespace lumora::engine

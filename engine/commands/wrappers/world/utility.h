#pragma once

namespace lumora {

class TUtility {
public:
    /// The value that lies the fraction `rate` of the way from `current` to `destination`.
    static constexpr float UpdateValue(float current, float destination, float rate) {
        return current + (destination - current) * rate;
    }
};

}  // namespace lumora

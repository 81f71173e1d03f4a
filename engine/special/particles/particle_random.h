#pragma once

#include <cstdint>

namespace lumora::engine {

/// The draws that emitters spread their particles with: whole numbers from 0 to `kMax`, the same
/// sequence on every platform.
class ParticleRandom {
public:
    static constexpr int kMax = 32767;

    static int Next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & kMax);
    }
    static void Seed(std::uint32_t seed) { state_ = seed; }

private:
    static inline std::uint32_t state_ = 1;
};

}  // namespace lumora::engine

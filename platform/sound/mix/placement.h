// How a sound in space reaches a listener who rests at the origin and looks along z.
#pragma once

#include "platform/sound/records.h"

namespace lumora::platform::sound {

struct Placement {
    Vector3 position;
    Vector3 orientation;  ///< Where the cone points; zero for a sound that goes everywhere.
    Vector3 velocity;     ///< Units a second.
    Attributes3D attributes;
};

struct Factors3D {
    float distance = 1;  ///< Metres to the unit.
    float rolloff = 1;   ///< 0 to 10; at 1, twice the distance gives half the amplitude.
    float doppler = 1;   ///< 0 to 10; 1 is the real world.
};

struct Perception {
    float gain = 1;
    float pan = 0;
    double pitch = 1;
};

bool IsValid(const Attributes3D& attributes);
bool IsValid(const Factors3D& factors);

Perception Perceive(const Placement& placement, const Factors3D& factors);

}  // namespace lumora::platform::sound

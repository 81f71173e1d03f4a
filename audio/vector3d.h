#pragma once

#include <memory>
#include <utility>

#include "audio/vocabulary.h"
#include "platform/sound/records.h"

namespace lumora::audio {

/// A position, direction or velocity: x to the right, y up and z ahead of the listener.
class TBass3DVector : public std::enable_shared_from_this<TBass3DVector> {
public:
    using Record = sound::Vector3;

    /// Null for null.
    static std::shared_ptr<TBass3DVector> _create(std::unique_ptr<Record> record) {
        if (!record) return nullptr;
        auto vector = std::make_shared<TBass3DVector>();
        vector->vectorPtr = std::move(record);
        return vector;
    }

    static std::shared_ptr<TBass3DVector> CreateVector(float x, float y, float z) {
        return std::make_shared<TBass3DVector>()->Create(x, y, z);
    }
    std::shared_ptr<TBass3DVector> Create(float x, float y, float z) {
        SetXYZ(x, y, z);
        return shared_from_this();
    }

    float GetX() const { return vectorPtr->x; }
    float GetY() const { return vectorPtr->y; }
    float GetZ() const { return vectorPtr->z; }
    void SetX(float value) { vectorPtr->x = value; }
    void SetY(float value) { vectorPtr->y = value; }
    void SetZ(float value) { vectorPtr->z = value; }
    void GetXYZ(float& x, float& y, float& z) const {
        x = GetX();
        y = GetY();
        z = GetZ();
    }
    void SetXYZ(float x, float y, float z) { *vectorPtr = {x, y, z}; }

    std::unique_ptr<Record> vectorPtr = std::make_unique<Record>();
};

}  // namespace lumora::audio

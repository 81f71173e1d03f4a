#include "platform/sound/mix/controls.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace lumora::platform::sound {
namespace {

bool Accepts(int attribute, float value) {
    switch (attribute) {
        case kAttributeFrequency: return InRange(value, kMinRate, kMaxRate);
        case kAttributeVolume: return InRange(value, 0, 1);
        case kAttributePan: return InRange(value, -1, 1);
        default: return false;
    }
}

bool IsAbsentOrFinite(const Vector3* v) {
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

}  // namespace

float Controls::SlidingValue::At(Clock::time_point now) const {
    if (now >= end) return to;
    if (now <= start) return from;
    return std::lerp(from, to, std::chrono::duration<float>(now - start) / (end - start));
}

Controls::Controls(int source_rate)
    : source_rate_(static_cast<float>(source_rate)),
      attributes_{{kAttributeFrequency, {.to = source_rate_}},
                  {kAttributeVolume, {.to = 1}},
                  {kAttributePan, {.to = 0}}} {}

Result<float> Controls::Get(int attribute) const {
    const std::lock_guard lock(mutex_);
    if (!attributes_.contains(attribute)) return kErrorArgument;
    return attributes_.at(attribute).At(Clock::now());
}

Error Controls::Slide(int attribute, float value, int milliseconds) {
    if (attribute == kAttributeFrequency && value == 0) value = source_rate_;
    if (!Accepts(attribute, value) || milliseconds < 0) return kErrorArgument;
    const std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    SlidingValue& sliding = attributes_.at(attribute);
    sliding = {sliding.At(now), value, now, now + std::chrono::milliseconds(milliseconds)};
    return kOk;
}

Result<bool> Controls::IsSliding(int attribute) const {
    const std::lock_guard lock(mutex_);
    if (attribute != kAnyAttribute && !attributes_.contains(attribute)) return kErrorArgument;
    return std::any_of(attributes_.begin(), attributes_.end(), [&](const auto& entry) {
        return (attribute == kAnyAttribute || attribute == entry.first) &&
               Clock::now() < entry.second.end;
    });
}

Error Controls::SetPosition3D(const Vector3* position, const Vector3* orientation,
                              const Vector3* velocity) {
    for (const Vector3* vector : {position, orientation, velocity}) {
        if (!IsAbsentOrFinite(vector)) return kErrorArgument;
    }
    const std::lock_guard lock(mutex_);
    if (position) placement_.position = *position;
    if (orientation) placement_.orientation = *orientation;
    if (velocity) placement_.velocity = *velocity;
    return kOk;
}

void Controls::GetPosition3D(Vector3* position, Vector3* orientation, Vector3* velocity) const {
    const std::lock_guard lock(mutex_);
    if (position) *position = placement_.position;
    if (orientation) *orientation = placement_.orientation;
    if (velocity) *velocity = placement_.velocity;
}

Error Controls::SetAttributes3D(const Attributes3D& changes) {
    const std::lock_guard lock(mutex_);
    const Attributes3D& old = placement_.attributes;
    const Attributes3D merged{changes.mode3d < 0 ? old.mode3d : changes.mode3d,
                              changes.mindist <= 0 ? old.mindist : changes.mindist,
                              changes.maxdist <= 0 ? old.maxdist : changes.maxdist,
                              changes.iangle < 0 ? old.iangle : changes.iangle,
                              changes.oangle < 0 ? old.oangle : changes.oangle,
                              changes.outvol < 0 ? old.outvol : changes.outvol};
    if (!IsValid(merged)) return kErrorArgument;
    placement_.attributes = merged;
    return kOk;
}

Attributes3D Controls::GetAttributes3D() const {
    const std::lock_guard lock(mutex_);
    return placement_.attributes;
}

void Controls::ApplyPlacement(const Factors3D& factors) {
    const std::lock_guard lock(mutex_);
    perception_ = Perceive(placement_, factors);
}

void Controls::AddEffect(std::shared_ptr<Chorus> effect, int priority) {
    const std::lock_guard lock(mutex_);
    effects_.emplace(priority, std::move(effect));
}

double Controls::Frequency(Clock::time_point now) const {
    const std::lock_guard lock(mutex_);
    return attributes_.at(kAttributeFrequency).At(now) * perception_.pitch;
}

void Controls::Apply(std::span<float> block, std::span<float> mix, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    for (const auto& [priority, effect] : effects_) effect->Process(block);

    const Gains to = GainsAt(now);
    const Gains from = std::exchange(last_gains_, to).value_or(to);
    for (size_t i = 0; i < block.size(); ++i) {
        const size_t side = i % kStereo;
        const size_t frame = i / kStereo;
        const float progress = static_cast<float>(frame) / kBlockFrames;
        mix[i] += block[i] * (from[side] + (to[side] - from[side]) * progress);
    }
}

void Controls::SkipGainRamp() {
    const std::lock_guard lock(mutex_);
    last_gains_.reset();
}

/// Panning turns the far side down and leaves the near side alone.
Controls::Gains Controls::GainsAt(Clock::time_point now) const {
    const float volume = attributes_.at(kAttributeVolume).At(now) * perception_.gain;
    const float pan = attributes_.at(kAttributePan).At(now) + perception_.pan;
    return {volume * std::clamp(1 - pan, 0.f, 1.f), volume * std::clamp(1 + pan, 0.f, 1.f)};
}

}  // namespace lumora::platform::sound

#pragma once

#include <memory>

#include "audio/vocabulary.h"
#include "platform/sound/records.h"

namespace lumora::audio {

using sound::ChorusParameters;

/// The parameters of some effect.
class TBassFXType {
public:
    virtual ~TBassFXType() = default;

    /// The record of the derived type; null here.
    void* fxPtr = nullptr;
};

/// Owns a `ChorusParameters` record, which starts with the defaults.
class TBassDX8Chorus : public TBassFXType {
public:
    TBassDX8Chorus() { fxPtr = parameters_.get(); }

    ChorusParameters& parameters() { return *parameters_; }

private:
    const std::unique_ptr<ChorusParameters> parameters_ = std::make_unique<ChorusParameters>();
};

/// An effect on a channel, made by `TBassChannel::SetFX` and freed with the channel.
class TBassFX {
public:
    /// Null for handle 0.
    static std::shared_ptr<TBassFX> _create(int handle, int type);

    /// Clears what the effect remembers of the sound; its parameters stay.
    int Reset();

    /// What the newest factory that knows `fxType` makes; null with only the built-in factory.
    std::shared_ptr<TBassFXType> GetParameters();
    int SetParameters(const std::shared_ptr<TBassFXType>& parameters);

    int handle = 0;
    int fxType = 0;
};

/// Makes parameter objects. A factory is in the chain for as long as it lives, the newest first.
/// The chain is not locked: make and destroy factories on the thread that calls `GetParameters`.
class TBassFXFactory {
public:
    TBassFXFactory();
    virtual ~TBassFXFactory();
    TBassFXFactory(const TBassFXFactory&) = delete;
    TBassFXFactory& operator=(const TBassFXFactory&) = delete;

    /// Null for a type that is left to the other factories.
    virtual std::shared_ptr<TBassFXType> FXForType(int type) = 0;

private:
    friend class TBassFX;

    static inline TBassFXFactory* head_ = nullptr;
    TBassFXFactory* _succ;
};

/// The built-in factory, which answers for no type.
class TBassCoreFXFactory : public TBassFXFactory {
public:
    std::shared_ptr<TBassFXType> FXForType(int /*type*/) override { return nullptr; }
};

}  // namespace lumora::audio

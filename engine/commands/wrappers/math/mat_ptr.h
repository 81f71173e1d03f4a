#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A matrix of the engine's: one of its own, or one inside an entity.
class TMatPtr : public ValueWrapper<TMatPtr, engine::Matrix> {
public:
    static constexpr TPtrMap<TMatPtr> matptr_map{};

private:
    LifeLog log_{"TMatPtr"};
};

}  // namespace lumora

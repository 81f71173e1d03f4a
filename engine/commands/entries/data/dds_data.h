#pragma once

#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

/// Any whole number of a decoded DDS image, by its `engine::DDSField`.
std::span<int> DDSIntEntry(engine::DDS* record, int id);

}  // namespace lumora

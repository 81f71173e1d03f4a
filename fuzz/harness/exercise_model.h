#pragma once

#include <string_view>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::engine {
class Entity;
}

namespace lumora::test {

/// Every triangle of the hierarchy names vertices that its surface holds.
bool IsSound(const engine::Entity& entity);

/// Treats `bytes` as the content of the model file `name` and ends the program at any fault.
void ExerciseModel(std::string_view name, formats::ByteSpan bytes);

}  // namespace lumora::test

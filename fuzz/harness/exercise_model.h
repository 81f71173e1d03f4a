#pragma once

#include <string_view>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::test {

/// Treats `bytes` as the content of the model file `name` and ends the program at any fault.
void ExerciseModel(std::string_view name, formats::ByteSpan bytes);

}  // namespace lumora::test

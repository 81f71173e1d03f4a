#pragma once

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::test {

/// The readers that build models through the wrappers.
enum class WrappedReader { kB3D, kMD2, kOBJ, k3DS, kWhole3DS };

/// Treats `bytes` as a model file for `reader`, loads it through the mesh-loader chain as a
/// hierarchy and as one mesh, poses what is animated, and ends the program at any fault: a broken
/// model, or anything left in the world once the result is freed.
void ExerciseWrappedModel(WrappedReader reader, formats::ByteSpan bytes);

}  // namespace lumora::test

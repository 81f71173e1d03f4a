#include <cstddef>
#include <cstdint>

#include "fuzz/harness/exercise_wrapped_model.h"

// The input is both the OBJ file and the library that its "mtllib model.mtl" names: each reader
// passes over the other's lines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::test::ExerciseWrappedModel(lumora::test::WrappedReader::kOBJ, {data, size});
    return 0;
}

#include <cstddef>
#include <cstdint>

#include "fuzz/harness/exercise_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::test::ExerciseModel("model.mtl", {data, size});
    return 0;
}

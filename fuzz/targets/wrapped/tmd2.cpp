#include <cstddef>
#include <cstdint>

#include "fuzz/harness/exercise_wrapped_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::test::ExerciseWrappedModel(lumora::test::WrappedReader::kMD2, {data, size});
    return 0;
}

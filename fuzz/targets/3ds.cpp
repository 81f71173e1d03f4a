#include <cstddef>
#include <cstdint>

#include "fuzz/harness/exercise_model.h"
#include "tests/models/model_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::test::ExerciseModel("model.3ds",
                                lumora::test::With3DSLengthMended({data, data + size}));
    return 0;
}

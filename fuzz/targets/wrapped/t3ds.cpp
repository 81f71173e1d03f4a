#include <cstddef>
#include <cstdint>

#include "fuzz/harness/exercise_wrapped_model.h"
#include "tests/models/model_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::test::ExerciseWrappedModel(lumora::test::WrappedReader::k3DS,
                                       lumora::test::With3DSLengthMended({data, data + size}));
    return 0;
}

#include "fuzz/harness/exercise_model.h"

#include "tests/models/soundness.h"

namespace lumora::test {

void ExerciseModel(std::string_view name, formats::ByteSpan bytes) {
    CheckParsesSoundly(name, bytes);
}

}  // namespace lumora::test

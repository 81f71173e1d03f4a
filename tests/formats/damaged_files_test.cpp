#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tests/models/model_files.h"
#include "tests/models/soundness.h"

namespace lumora::test {
namespace {

void CheckDamaged(const ModelFile& file, const Bytes& bytes) {
    CheckParsesSoundly(file.name, file.name.ends_with(".3ds") ? With3DSLengthMended(bytes) : bytes);
}

TEST(DamagedFiles, ParseSoundlyWhenCutAtAnyLength) {
    for (const ModelFile& file : SampleModelFiles()) {
        for (auto end = file.bytes.begin(); end != file.bytes.end(); ++end) {
            ASSERT_NO_THROW(CheckDamaged(file, {file.bytes.begin(), end}))
                << file.name << " cut to " << end - file.bytes.begin();
        }
    }
}

// Two such bytes make a huge count, a negative index or a NaN, depending on where they fall.
TEST(DamagedFiles, ParseSoundlyWithAnyTwoBytesOverwritten) {
    for (const ModelFile& file : SampleModelFiles()) {
        const bool is_text = file.name.ends_with(".x") || file.name.ends_with(".obj");
        for (std::size_t i = 1; i < file.bytes.size(); i += is_text ? 7 : 1) {
            Bytes bytes = file.bytes;
            bytes[i - 1] = bytes[i] = is_text ? '9' : UINT8_MAX;
            ASSERT_NO_THROW(CheckDamaged(file, bytes)) << file.name << " at " << i;
        }
    }
}

}  // namespace
}  // namespace lumora::test

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commands/commands.h"
#include "platform/io/debug_log.h"

namespace lumora::test {
namespace {

using testing::StartsWith;

// The program makes a pivot and dumps it, and nothing more: the world's set-up alone would link
// the matrix commands, and with them the matrix table's source file.
TEST(LeanProgramDump, AnEntityShowsItsMatricesAtLevelOne) {
    const auto pivot = CreatePivot();
    std::vector<std::string> lines;
    const platform::DebugLogHook earlier =
        platform::SetDebugLogHook([&](std::string_view line) { lines.emplace_back(line); });
    pivot->DebugFields(1, 1);
    platform::SetDebugLogHook(earlier);

    for (const char* const name : {"mat", "rotmat"}) {
        const std::string row = std::string("   ") + name + ": ";
        const auto place = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with(row);
        });
        ASSERT_NE(place, lines.end()) << name;
        ASSERT_NE(place + 1, lines.end()) << name;
        EXPECT_THAT(*(place + 1), StartsWith("     Matrix instance: ")) << name;
        EXPECT_THAT(*(place + 2), StartsWith("     grid[0,0] = 1 ")) << name;
    }
    FreeEntity(pivot);
}

}  // namespace
}  // namespace lumora::test

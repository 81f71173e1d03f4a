#include "platform/io/letter_case.h"

#include <gtest/gtest.h>

namespace lumora::platform {
namespace {

TEST(LetterCaseTest, FoldsTheAsciiLettersAlone) {
    const struct {
        const char *a, *b, *lower_a;
        bool same;
    } cases[] = {
        {"Hull.PNG", "hull.png", "hull.png", true},
        {"[@Z`{", "[@z`{", "[@z`{", true},  // The neighbours of the letters stay apart.
        {"\xC3\x84rger.b3d", "\xC3\xA4rger.b3d", "\xC3\x84rger.b3d",
         false},  // UTF-8 stays as it is.
        {"mesh.x", "mesh.x.", "mesh.x", false},
        {"", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(LowerCaseAscii(c.a), c.lower_a);
        EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same);
        EXPECT_EQ(SameIgnoringCase(c.b, c.a), c.same);
    }
    static_assert(SameIgnoringCase("NaN", "nan"));
}

}  // namespace
}  // namespace lumora::platform

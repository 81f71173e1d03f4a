#include "engine/core/io/string_helper.h"

#include <gmock/gmock.h>

#include <climits>

namespace lumora::engine::StringHelper {
namespace {

TEST(StringHelper, CutsWithinAndBeyondTheText) {
    EXPECT_EQ(Left("abcdef", 2), "ab");
    EXPECT_EQ(Left("abcdef", 20), "abcdef");
    EXPECT_EQ(Left("abcdef", -3), "");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Right("abcdef", 20), "");
    EXPECT_EQ(Right("abcdef", -1), "");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 3, 0), "cdef");
    EXPECT_EQ(Mid("abcdef", INT_MIN, 2), "ab");
    EXPECT_EQ(Mid("abcdef", 99, 1), "");
    EXPECT_EQ(Trim(" \tab c\r\t "), "ab c\r");
    EXPECT_EQ(Trim(" \t "), "");
}

TEST(StringHelper, Searches) {
    EXPECT_EQ(Instr("abcabc", "c", 2), 3);
    EXPECT_EQ(Instr("abcabc", "c", 3), 6);
    EXPECT_EQ(Instr("abcabc", "c", 7), 0);
    EXPECT_EQ(Instr("abcabc", "c", -1), 0);
    EXPECT_EQ(Instr("abcabc", ""), 1);
    EXPECT_TRUE(HasEnding("SKIN.DdS", ".dds"));
    EXPECT_FALSE(HasEnding("skin.dds.png", ".dds"));
    EXPECT_FALSE(HasEnding("dds", ".dds"));
}

TEST(StringHelper, ReplaceAlwaysEnds) {
    const struct {
        const char *text, *find, *replacement, *expected;
    } cases[] = {{"aab", "ab", "b", "b"},     {"aabb", "ab", "ba", "bbaa"},
                 {"aabcbc", "abc", "", ""},   {"aab", "ab", "bbaa", "abbaa"},
                 {"a-a", "a", "aa", "aa-aa"}, {"ab", "", "x", "ab"},
                 {"ab", "a", "a", "ab"}};
    for (const auto& c : cases) EXPECT_EQ(Replace(c.text, c.find, c.replacement), c.expected);
}

TEST(StringHelper, SplitsIntoFields) {
    EXPECT_EQ(Field("a,b,c", ",", 1), "a");
    EXPECT_EQ(Field("a::b::c", "::", 3), "c");
    EXPECT_EQ(Field("a,b,c", ",", 4), "");
    EXPECT_EQ(Field("a,b,c", ",", 0), "");
    EXPECT_EQ(Field(",a,,b,", ",", 2), "");
    EXPECT_EQ(Field(",a,,b,", ",", 3), "b");
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", ','), testing::ElementsAre(""));
}

TEST(StringHelper, TreatsCharactersAsSignedBytes) {
    EXPECT_EQ(Chr(321), "A");
    EXPECT_EQ(Asc("\xFF"), -1);
    EXPECT_EQ(Asc(""), 0);
}

}  // namespace
}  // namespace lumora::engine::StringHelper

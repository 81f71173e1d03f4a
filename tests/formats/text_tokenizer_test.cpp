#include "engine/loaders/formats/text_tokenizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace lumora::formats {
namespace {

TEST(TextTokenizer, ReadsOddNumbersAsTheCLibraryDoes) {
    for (const char* text : {"", "-", ".", "+.5", "5.", "-1.0e-05", "1E+3", "2e", "2e+", "7;8",
                             "x1", "1.#QNAN", "1e22", "1e23", "1e-99999999999",
                             "0.1234567890123456789012", "123456789012345678901234567890"}) {
        EXPECT_EQ(TextTokenizer(text).ReadNumber(), std::atof(text)) << text;
    }
    EXPECT_EQ(TextTokenizer("1e999").ReadNumber(), 0);
    EXPECT_EQ(TextTokenizer("99999999999999999999999").ReadInt(), INT32_MAX);
}

TEST(TextTokenizer, RoundsEveryNumberAsTheCLibraryDoes) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> range(-30, 30);
    std::array<char, 80> text;
    for (int i = 0; i < 20'000; ++i) {
        const double value = range(random) * std::pow(10, range(random));
        std::snprintf(text.data(), text.size(), i % 2 ? "%.*f" : "%.*e", i % 19, value);
        ASSERT_EQ(TextTokenizer(text.data()).ReadNumber(), std::atof(text.data())) << text.data();
    }
}

}  // namespace
}  // namespace lumora::formats

#include "platform/io/bank.h"

#include <gtest/gtest.h>

namespace lumora::platform {
namespace {

TEST(BankTest, HoldsUnalignedValuesAndIgnoresThoseThatDoNotFit) {
    TBank bank(5);
    bank.Poke(1, 1.0f);
    bank.Poke(2, -1);
    bank.Poke(SIZE_MAX, -1);
    EXPECT_EQ(bank.Peek<std::uint16_t>(3), 0x3F80);
    EXPECT_EQ(bank.Peek<std::uint16_t>(4), 0);

    bank.Resize(6);
    EXPECT_EQ(bank.Peek<float>(1), 1.0f);
    EXPECT_EQ(bank.Peek<std::uint16_t>(4), 0x003F);
}

}  // namespace
}  // namespace lumora::platform

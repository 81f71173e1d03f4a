#include "app/player/music_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/little_endian.h"
#include "tests/sound_files/sound_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

namespace kelvane {
namespace {

using namespace lumora::test;

TEST(MusicPlayer, JumpsBeyondTwoGigabytes) {
    // A sparse file of silence, with ten loud seconds where the last tenth's jump lands.
    constexpr std::uint32_t kBytes = 3'000'000'000;
    constexpr std::size_t kHeaderBytes = 44;
    std::string header = MakeSoundFile("wav", {{{.seconds = 0.01}}}).substr(0, kHeaderBytes);
    auto* fields = reinterpret_cast<std::uint8_t*>(header.data());
    lumora::platform::StoreLittleEndian<std::uint32_t>(fields + 4, kBytes + kHeaderBytes - 8);
    lumora::platform::StoreLittleEndian(fields + kHeaderBytes - 4, kBytes);
    const TempFolder folder;
    const std::string path = folder.Write("huge.wav", header);
    std::filesystem::resize_file(path, kHeaderBytes + kBytes);
    std::fstream(path).seekp(std::streamoff{kBytes} / 1000 * 925)
        << std::string(std::size_t{10} * 44'100 * 4, '\x40');

    MusicPlayer player(path);
    EXPECT_EQ(player.ReadLevels().left, 0);
    player.JumpToTenth(9);
    EXPECT_TRUE(WaitUntil([&] { return player.ReadLevels().left == 0x4040; }));
}

TEST(MusicPlayer, IsSilentAfterTheEndUntilASeekStartsItAgain) {
    const TempFolder folder;
    const Passage tone{.seconds = 0.3, .left = {1000, 0.5}, .right = {1000, 0.5}};
    MusicPlayer player(folder.Write("short", MakeSoundFile("wav", {{tone}})));
    const auto loudest = [&] { return std::ranges::max(player.ReadSpectrum()); };

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(WaitUntil([&] {
            player.Seek(-1);
            return loudest() > 0.1;
        }));
        ASSERT_TRUE(WaitUntil([&] { return loudest() == 0; }));
        EXPECT_EQ(player.ReadLevels().left, 0);
        EXPECT_EQ(player.ReadLevels().right, 0);
    }
}

}  // namespace
}  // namespace kelvane

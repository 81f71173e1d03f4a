#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/dialog/chosen_file.h"
#include "app/dialog/mode_list.h"
#include "platform/io/path.h"

namespace kelvane {
namespace {

using lumora::platform::DisplayMode;
using testing::ElementsAre;

std::vector<std::string> Labels(const std::vector<DisplayMode>& modes) {
    std::vector<std::string> labels;
    for (const DisplayMode& mode : OfferedModes(modes, {1024, 600, 16, 0})) {
        labels.push_back(ModeLabel(mode));
    }
    return labels;
}

TEST(ModeList, OffersTheFirstGoodModeOfEachSizeInTheDriversOrder) {
    EXPECT_THAT(Labels({{1920, 1080, 32, 59},
                        {1280, 719, 32, 60},
                        {1280, 720, 16, 60},
                        {1920, 1080, 32, 144},
                        {1280, 720, 32, 75},
                        {1920, 1200, 32, 0}}),
                ElementsAre("1280x720 (16bit, 60Hz)", "1920x1080 (32bit, 144Hz)",
                            "1920x1200 (32bit, 60Hz)"));
}

TEST(ModeList, FallsBackOnTheDesktop) {
    EXPECT_THAT(Labels({{800, 600, 32, 60}, {3840, 2160, 32, 30}}),
                ElementsAre("1024x600 (16bit, 60Hz)"));
}

TEST(ChosenFile, IsNamedWithoutItsExtensionAndTheWorkingDirectory) {
    const std::string here = lumora::platform::CurrentDir();
    const ChosenFile song{here + "/music/No. 5.MP3"};
    EXPECT_EQ(song.Stem(), here + "/music/No. 5");
    EXPECT_EQ(song.Extension(), "mp3");
    EXPECT_EQ(song.ShortName(), "/music/No. 5");

    const ChosenFile bare{"/else.where/song"};
    EXPECT_EQ(bare.ShortName(), "/else.where/song");
    EXPECT_EQ(bare.Extension(), "");
}

}  // namespace
}  // namespace kelvane

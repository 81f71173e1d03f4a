#include "platform/io/path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace lumora::platform {
namespace {

TEST(PathTest, SplitsAtEitherSeparator) {
    const struct {
        const char *path, *dir, *file, *extension, *stem;
    } cases[] = {
        {"a/b/c.tar.gz", "a/b", "c.tar.gz", "gz", "a/b/c.tar"},
        {"a\\b\\c.B3D", "a/b", "c.B3D", "B3D", "a/b/c"},
        {"v1.2/readme", "v1.2", "readme", "", "v1.2/readme"},
        {"/c.png", "/", "c.png", "png", "/c"},
        {"zip::a.zip/m.obj", "zip::a.zip", "m.obj", "obj", "zip::a.zip/m"},
        {"dir/", "dir", "", "", "dir/"},
        {"name.", "", "name.", "", "name"},
        {"", "", "", "", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(ExtractDir(expected.path), expected.dir);
        EXPECT_EQ(StripDir(expected.path), expected.file);
        EXPECT_EQ(ExtractExt(expected.path), expected.extension);
        EXPECT_EQ(StripExt(expected.path), expected.stem);
    }
}

TEST(PathTest, WorksInAFolderForAScope) {
    const test::TempFolder folder;
    const std::string inner = std::filesystem::canonical(folder.path()).string();
    const std::string outer = CurrentDir();
    {
        const ScopedWorkingDirectory scope(inner);
        EXPECT_FALSE(ChangeDir("missing"));
        EXPECT_FALSE(ChangeDir(""));
        EXPECT_EQ(RealPath("a\\..\\./b"), inner + "/b");
        EXPECT_EQ(RealPath("/x/y"), "/x/y");
    }
    EXPECT_EQ(CurrentDir(), outer);
}

}  // namespace
}  // namespace lumora::platform

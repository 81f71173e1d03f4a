#include "app/picture/shader_scene.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/dialog/main_window.h"
#include "platform/io/path.h"
#include "tests/support/temp_folder.h"

namespace kelvane {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The message of the scene's failure, or empty when it loads.
std::string FailureOf(const std::string& fragment_file) {
    try {
        const ShaderScene scene(fragment_file, 64, 48);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(ShaderScene, AMissingStageIsNamedByItsFullPathInTheFirstLine) {
    MainWindow window;
    window.OpenDisplay({.width = 64, .height = 48}, false, 60);
    const std::string fragment = std::string(KELVANE_BIN_DIR) + "/shader/led1.frag";
    const lumora::test::TempFolder elsewhere;
    const std::string missing_vertex = elsewhere.PathOf("shader/base.vert");
    {
        const lumora::platform::ScopedWorkingDirectory without_shaders(elsewhere.path().string());
        EXPECT_THAT(FailureOf(fragment), StartsWith("Can't load the shader " + missing_vertex +
                                                    "\n" + missing_vertex + ": not found"));
    }
    const lumora::platform::ScopedWorkingDirectory beside_the_program(KELVANE_BIN_DIR);
    EXPECT_EQ(FailureOf(fragment), "");
    const std::string missing_fragment =
        (std::filesystem::path(KELVANE_BIN_DIR) / "shader/gone.frag").string();
    const std::string failure = FailureOf("shader/gone.frag");
    EXPECT_THAT(failure, StartsWith("Can't load the shader " + missing_fragment + "\n"));
    EXPECT_THAT(failure, HasSubstr(missing_fragment + ": not found"));
}

}  // namespace
}  // namespace kelvane

// The load commands refuse, with their usual null, a file that would never end or that passes the
// readers' bound, through every reader, and leave the world as it was.

#include <functional>
#include <string>

#include "engine/geometry/texture/texture.h"
#include "engine/special/grey_image.h"
#include "tests/commands/loaders/loaded_model.h"
#include "tests/support/captured_output.h"
#include "tests/support/endless_sources.h"

namespace lumora::test {
namespace {

struct EndlessCase {
    const char* name;
    const char* extension;  ///< That chooses the reader.
    std::function<bool(const std::string&)> loads;
};

std::ostream& operator<<(std::ostream& out, const EndlessCase& c) { return out << c.name; }

/// The parameter is the switch of `LibraryMeshes` and `LibraryTextures`.
class EndlessSource : public CommandTest,
                      public testing::WithParamInterface<std::tuple<EndlessCase, int>> {};

TEST_P(EndlessSource, IsRefusedAndLeavesTheWorldAsItWas) {
    const auto& [load, library] = GetParam();
    LibraryMeshes(library);
    LibraryTextures(library);
    const EndlessSources sources(load.extension);
    const WorldCensus before = WorldCensus::Take();
    const std::size_t textures = engine::Texture::store.size();
    for (const std::string& path : sources.paths()) {
        CaptureStdout([&] { EXPECT_FALSE(load.loads(path)) << path; });
        EXPECT_EQ(WorldCensus::Take(), before) << path;
        EXPECT_EQ(engine::Texture::store.size(), textures) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EndlessSource,
    testing::Combine(
        testing::Values(
            EndlessCase{"LoadMesh", "b3d", [](auto& path) { return !!LoadMesh(path); }},
            EndlessCase{"LoadAnimMesh", "md2", [](auto& path) { return !!LoadAnimMesh(path); }},
            EndlessCase{"LoadMD2", "md2", [](auto& path) { return !!LoadMD2(path); }},
            EndlessCase{"LoadTexture", "png", [](auto& path) { return !!LoadTexture(path); }},
            EndlessCase{"LoadAnimTexture", "png",
                        [](auto& path) { return !!LoadAnimTexture(path, 1, 2, 2, 0, 4); }}),
        testing::Values(0, 1)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == 0 ? "WrapperReaders" : "EngineReaders");
    });

TEST_F(CommandTest, ShaderSourcesAndHeightMapsOfEndlessFilesAreNotFound) {
    const EndlessSources sources("png");
    for (const std::string& path : sources.paths()) {
        EXPECT_THAT(LoadShader("", path, path)->FailureLog(), testing::HasSubstr("not found"))
            << path;
        CaptureStdout([&] { EXPECT_FALSE(engine::LoadGrey(path, 1).pixels) << path; });
    }
}

}  // namespace
}  // namespace lumora::test

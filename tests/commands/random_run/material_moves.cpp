#include <array>
#include <cstdint>
#include <string>

#include "engine/core/scene/brush.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"
#include "tests/commands/random_run/random_run.h"
#include "tests/support/captured_output.h"
#include "tests/support/dds_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

constexpr int kCube = 128;
constexpr int kLargestSide = 12;

const std::string& AnyFile(RandomRun& run) {
    static const TempFolder folder;
    static const std::array files = {
        folder.Write("grid.tga", MakeTgaFile(NumberedCells(3, 2, 4))),
        folder.Write("grid.dds", MakeDdsFile({DdsKind::kDxt1, 12, 8, 2}, CellColor(0))),
        folder.Write("cube.dds", MakeDdsFile({DdsKind::kBgr, 4, 4, 1, true}, CellColor(1))),
        folder.Write("damaged.png", "not an image"),
    };
    return files[run.Int(0, static_cast<int>(files.size()) - 1)];
}

int AnyFlags(RandomRun& run) {
    return (run.OneIn(2) ? run.Int(0, kCube - 1) : 0) | (run.OneIn(5) ? kCube : 0);
}

std::shared_ptr<Wrapper> LoadSomething(RandomRun& run) {
    LibraryTextures(run.Int(0, 1));
    const auto into = run.OneIn(4) ? run.Pick<TTexture>() : nullptr;
    const int cell = run.OneIn(4) ? run.Small() : 4;
    switch (run.Int(0, 4)) {
        case 0: return LoadTexture(AnyFile(run), AnyFlags(run), into);
        case 1:
            return LoadAnimTexture(AnyFile(run), AnyFlags(run), cell, cell, run.Small(),
                                   run.Small(), into);
        case 2: return LoadBrush(AnyFile(run), AnyFlags(run));
        case 3: return CopyTexture(run.Pick<TTexture>());
        default: return CreateTexture(run.Small(), run.Small(), run.Int(0, kCube - 1));
    }
}

void Transfer(RandomRun& run) {
    static std::array<std::uint8_t, engine::RgbaSize(kLargestSide, kLargestSide)> pixels;
    const auto texture = run.Pick<TTexture>();
    SetCubeFace(texture, run.Small());
    switch (run.Int(0, 4)) {
        case 0: return BufferToTex(texture, pixels.data());
        case 1: return TexToBuffer(texture, pixels.data());
        case 2: return BackBufferToTex(texture, 0, 0, run.Int(0, 1));
        case 3: return CameraToTex(texture, run.Pick<TCamera>());
        default: return DepthBufferToTex(texture, run.Pick<TCamera>());
    }
}

void SetTexture(RandomRun& run) {
    const auto texture = run.Pick<TTexture>();
    TextureBlend(texture, run.Small());
    TextureCoords(texture, run.Small());
    ScaleTexture(texture, run.Float(), run.Float());
    SetCubeMode(texture, run.Small());
}

void SetBrush(RandomRun& run) {
    const auto brush = run.Pick<TBrush>();
    BrushAlpha(brush, run.Float(2));
    BrushBlend(brush, run.Small());
    BrushFX(brush, run.Int(0, 63));
    BrushTexture(brush, run.Pick<TTexture>(), run.Small(), run.Small());
    run.Keep(GetBrushTexture(brush, run.Small()));
}

void Check(RandomRun& run) {
    ExpectMirrors(TBrush::brush_list, engine::Brush::brush_list);
    ExpectMirrors(TTexture::tex_list, engine::Texture::tex_list);
    ExpectMirrors(TTexture::tex_list_all, engine::Texture::tex_list_all);
    ExpectMapped<TBrush>(run);
    ExpectMapped<TTexture>(run);
    EXPECT_TRUE(TDDS::dds_list.empty());
}

const MoveFamily kMaterialMoves(
    {
        {"load", [](RandomRun& run) { CaptureStdout([&] { run.Keep(LoadSomething(run)); }); }, 8},
        {"transfer", Transfer},
        {"texture settings", SetTexture},
        {"EntityTexture",
         [](RandomRun& run) {
             EntityTexture(run.Pick(), run.Pick<TTexture>(), run.Small(), run.Small());
         }},
        {"FreeTexture", [](RandomRun& run) { FreeTexture(run.Pick<TTexture>()); }, 3},
        {"CreateBrush", [](RandomRun& run) { run.Keep(CreateBrush()); }, 2},
        {"CopyBrush", [](RandomRun& run) { run.Keep(CopyBrush(run.Pick<TBrush>())); }, 2},
        {"brush settings", SetBrush},
        {"PaintEntity", [](RandomRun& run) { PaintEntity(run.Pick(), run.Pick<TBrush>()); }},
        {"FreeBrush", [](RandomRun& run) { FreeBrush(run.Pick<TBrush>()); }, 3},
    },
    Check);

}  // namespace
}  // namespace lumora::test

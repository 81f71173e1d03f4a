#include <array>
#include <cstdint>
#include <string>

#include <GL/glew.h>

#include "engine/core/scene/brush.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"
#include "tests/commands/random_run/random_run.h"
#include "tests/support/captured_output.h"

namespace lumora::test {
namespace {

constexpr int kCube = 128;
constexpr int kLargestSide = 12;

int AnyFlags(RandomRun& run) {
    return (run.OneIn(2) ? run.Int(0, kCube - 1) : 0) | (run.OneIn(5) ? kCube : 0);
}

std::shared_ptr<Wrapper> LoadSomething(RandomRun& run) {
    LibraryTextures(run.Int(0, 1));
    const auto into = run.OneIn(4) ? run.Pick<TTexture>() : nullptr;
    const int cell = run.OneIn(4) ? run.Small() : 4;
    switch (run.Int(0, 6)) {
        case 0: return LoadTexture(run.AnyImage(), AnyFlags(run), into);
        case 1:
            return LoadAnimTexture(run.AnyImage(), AnyFlags(run), cell, cell, run.Small(),
                                   run.Small(), into);
        case 2: return LoadBrush(run.AnyImage(), AnyFlags(run));
        case 3: return CopyTexture(run.Pick<TTexture>());
        case 4:
            return LoadMaterial(run.AnyImage(), AnyFlags(run), cell, cell, run.Small(),
                                run.Small());
        case 5: return CreateTexture(run.Small(), run.Small(), run.Int(0, kCube - 1));
        default: return NewTexture();
    }
}

/// What every later load goes through: filters, and where the cells of a cube map go.
void SetLoading(RandomRun& run) {
    const auto cell = [&run] { return run.Int(-2, 13); };
    switch (run.Int(0, 3)) {
        case 0: return TextureFilter(run.OneIn(2) ? "grid" : "", AnyFlags(run));
        case 1: return ClearTextureFilters();
        case 2: return TextureFrames(cell(), cell(), cell(), cell(), cell(), cell());
        default:
            TextureFaces(cell(), cell(), cell(), cell(), cell(), cell());
            CubemapFlip(run.Int(0, 1));
    }
}

void Transfer(RandomRun& run) {
    static std::array<std::uint8_t, engine::RgbaSize(kLargestSide, kLargestSide)> pixels, cut;
    const auto texture = run.Pick<TTexture>();
    SetCubeFace(texture, run.Small());
    const auto side = [&run] { return run.Int(0, kLargestSide); };
    switch (run.Int(0, 5)) {
        case 5:
            return CopyImageRect(run.Int(-2, kLargestSide), run.Int(-2, kLargestSide), side(),
                                 side(), side(), side(), pixels.data(), cut.data(), run.Int(1, 4),
                                 run.Int(0, 1));
        case 0:
        case 1:
            // The caller's buffer holds the texture's pixels; a loaded one may be larger.
            if (TextureWidth(texture) > kLargestSide || TextureHeight(texture) > kLargestSide) {
                return;
            }
            return run.OneIn(2) ? BufferToTex(texture, pixels.data())
                                : TexToBuffer(texture, pixels.data());
        case 2: return BackBufferToTex(texture, 0, 0, run.Int(0, 1));
        case 3: return CameraToTex(texture, run.Pick<TCamera>());
        default: return DepthBufferToTex(texture, run.Pick<TCamera>());
    }
}

void SetTexture(RandomRun& run) {
    const auto texture = run.Pick<TTexture>();
    switch (run.Int(0, 7)) {
        case 0: return TextureBlend(texture, run.Small());
        case 1: return TextureCoords(texture, run.Small());
        case 2:
            ScaleTexture(texture, run.Float(), run.Float());
            PositionTexture(texture, run.Float(), run.Float());
            return RotateTexture(texture, run.Float(400));
        case 3: return SetCubeMode(texture, run.Small());
        case 4: return TextureFlags(texture, AnyFlags(run));
        case 5:
            TextureMultitex(texture, run.Float(1));
            TextureGLTexEnvi(texture, run.OneIn(4) ? 0 : GL_TEXTURE_ENV, GL_COMBINE_RGB,
                             GL_ADD_SIGNED);
            return TextureGLTexEnvf(texture, GL_TEXTURE_ENV, GL_RGB_SCALE,
                                    static_cast<float>(1 << run.Int(0, 2)));
        case 6: return TextureAnIsotropic(texture, run.Float(16));
        default: return GlobalAnIsotropic(run.Float(16));
    }
}

void AskTexture(RandomRun& run) {
    const auto texture = run.Pick<TTexture>();
    const int size = TextureWidth(texture) + TextureHeight(texture) + CountMipmaps(texture);
    EXPECT_TRUE(Handle<TTexture>(texture) || (size == 0 && TextureName(texture).empty()));
}

void SetBrush(RandomRun& run) {
    const auto brush = run.Pick<TBrush>();
    BrushColor(brush, run.Float(300), 128, 255);
    BrushShininess(brush, run.Float(2));
    BrushAlpha(brush, run.Float(2));
    BrushBlend(brush, run.Small());
    BrushFX(brush, run.Int(0, 63));
    if (run.OneIn(2)) {
        BrushGLColor(brush, run.Float(1), run.Float(1), run.Float(1), run.Float(1));
        BrushGLBlendFunc(brush, run.OneIn(4) ? run.Int(-1, 9) : GL_SRC_ALPHA,
                         run.OneIn(4) ? run.Small() : GL_ONE_MINUS_SRC_ALPHA);
    }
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
        {"loading settings", SetLoading, 2},
        {"texture settings", SetTexture},
        {"texture queries", AskTexture, 2},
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

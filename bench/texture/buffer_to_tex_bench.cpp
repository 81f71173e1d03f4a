// The upload that the visualizer makes every frame, against GLU building the same mip levels.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"
#include "platform/display/graphics.h"

namespace lumora::engine {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 2;
constexpr int kWindowSize = 64;

template <class Upload>
void MeasureUpload(benchmark::State& state, Upload upload) {
    platform::OpenGraphics({.width = kWindowSize, .height = kWindowSize});
    gl::BeginContext();
    Texture* const texture = Texture::CreateTexture(kWidth, kHeight, 0);
    std::vector<std::uint8_t> image(RgbaSize(kWidth, kHeight));
    std::iota(image.begin(), image.end(), 0);

    for (auto _ : state) upload(*texture, image.data());

    std::vector<std::uint8_t> stored(image.size());
    texture->TexToBuffer(stored.data());
    if (stored != image) state.SkipWithError("The texture does not hold the image");
    Texture::store.Free(*texture);
    gl::EndContext();
    platform::CloseGraphics();
}

void BufferToTex(benchmark::State& state) {
    MeasureUpload(state,
                  [](Texture& texture, const std::uint8_t* image) { texture.BufferToTex(image); });
}

void GluBuild2DMipmaps(benchmark::State& state) {
    MeasureUpload(state, [](Texture& texture, const std::uint8_t* image) {
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                          image);
    });
}

BENCHMARK(BufferToTex)->Unit(benchmark::kMicrosecond);
BENCHMARK(GluBuild2DMipmaps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora::engine

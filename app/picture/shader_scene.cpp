#include "app/picture/shader_scene.h"

#include <GL/glew.h>

#include <filesystem>
#include <stdexcept>

namespace kelvane {
namespace {

using namespace lumora;

constexpr const char* kVertexFile = "shader/base.vert";  ///< Under the working directory.
constexpr float kNearPlane = 0.1F;
constexpr int kColorAndMipmaps = 9;
constexpr int kWithoutDepthTest = 1;
constexpr int kSpectrumUnit = 0;
constexpr const char* kSpectrumInput = "iChannel0";

/// The failure log names each file by the path that it was loaded by, so that both are full ones.
std::shared_ptr<TShader> LoadWorkingShader(const std::string& fragment) {
    const std::string vertex_file = std::filesystem::absolute(kVertexFile).string();
    const std::string fragment_file = std::filesystem::absolute(fragment).string();
    auto shader = LoadShader("", vertex_file, fragment_file);
    const std::string failures = shader->FailureLog();
    if (failures.empty()) return shader;
    FreeShader(shader);
    // The log begins with the file whose stage failed first; a failed link is the fragment's.
    const bool vertex_failed = failures.starts_with(vertex_file + ": ");
    throw std::runtime_error("Can't load the shader " +
                             (vertex_failed ? vertex_file : fragment_file) + '\n' + failures);
}

}  // namespace

// The shader is loaded before anything else, so that one that fails throws before the world
// holds any of the scene. The spectrum has two textures rather than one: see `spectra_`.
ShaderScene::ShaderScene(const std::string& fragment_file, int width, int height)
    : shader_(LoadWorkingShader(fragment_file)),
      camera_(CreateCamera()),
      spectra_{CreateTexture(kSpectrumColumns, kTextureRows, kColorAndMipmaps),
               CreateTexture(kSpectrumColumns, kTextureRows, kColorAndMipmaps)} {
    const auto view_width = static_cast<float>(width);
    const auto view_height = static_cast<float>(height);
    CameraRange(camera_, kNearPlane, 2 * view_width);

    const auto sprite = CreateSprite(camera_);
    ScaleSprite(sprite, view_width, view_height);
    PositionEntity(sprite, 0, 0, view_height);

    // A lone sprite needs no depth buffer. Sparing it saves a software driver time. This is on
    // purpose and stays: the sprite is drawn without a depth test, and the camera clears only the
    // colour, never the depth.
    EntityOrder(sprite, kWithoutDepthTest);
    CameraClsMode(camera_, /*clear_color=*/1, /*clear_depth=*/0);

    SetFloat2(shader_, "resolution", view_width, view_height);
    UseFloat(shader_, "time", seconds_);
    ShaderTexture(shader_, spectra_[sampled_], kSpectrumInput, kSpectrumUnit);
    ShadeEntity(sprite, shader_);
}

ShaderScene::~ShaderScene() {
    FreeEntity(camera_);  // And with it the sprite.
    FreeShader(shader_);
    for (const auto& spectrum : spectra_) FreeTexture(spectrum);
}

void ShaderScene::Render(float seconds) {
    seconds_ = seconds;
    RenderWorld();
    // A driver that draws in the background starts on the shader's pixels now, while the music is
    // analysed and the meters are laid out, rather than when the spectrum is uploaded.
    glFlush();
}

void ShaderScene::UploadSpectrum(const TextureImage& image) {
    sampled_ = 1 - sampled_;
    BufferToTex(spectra_[sampled_], image.data());
    ShaderTexture(shader_, spectra_[sampled_], kSpectrumInput, kSpectrumUnit);
}

}  // namespace kelvane

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "app/analysis/spectrum_analyzer.h"
#include "engine/commands/commands.h"

namespace kelvane {

/// The whole 3D world of the visualizer: a camera, and a sprite that fills its view and is painted
/// by a fragment shader. It needs the 3D display to be open for as long as it lives.
class ShaderScene {
public:
    /// Throws `std::runtime_error` when a stage is missing or does not compile, or the two do not
    /// link: its first line names the file that failed (the fragment file for a link) by its full
    /// path, and the lines after it give the reasons. The vertex stage is `shader/base.vert` under
    /// the working directory.
    ShaderScene(const std::string& fragment_file, int width, int height);
    ~ShaderScene();
    ShaderScene(const ShaderScene&) = delete;
    ShaderScene& operator=(const ShaderScene&) = delete;

    /// `seconds` is what the shader sees as "time".
    void Render(float seconds);

    /// Sets what the shader sees as "iChannel0" from the next `Render` on.
    void UploadSpectrum(const TextureImage& image);

private:
    float seconds_ = 0;  ///< The engine reads it at every draw.
    std::shared_ptr<lumora::TShader> shader_;
    std::shared_ptr<lumora::TCamera> camera_;
    /// The shader samples one of the two while the next rows go into the other, so that an
    /// upload does not wait for the drawing that samples the rows before.
    std::array<std::shared_ptr<lumora::TTexture>, 2> spectra_;
    std::size_t sampled_ = 0;
};

}  // namespace kelvane

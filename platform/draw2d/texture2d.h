#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/graphics_observer.h"
#include "platform/pixmap/pixmap.h"

namespace lumora::platform {

struct Sampling {
    bool filtered = false;
    bool mipmapped = false;
};

/// A GL texture of the 2D layer.
class Texture2D final : public GraphicsObserver {
public:
    /// Shows `pixels` (RGBA or alpha only, rows aligned to 4 bytes), which are uploaded when the
    /// texture is first bound in a context.
    Texture2D(std::shared_ptr<const TPixmap> pixels, Sampling sampling);
    /// Takes over a texture of the current context, and is empty once that context has gone.
    explicit Texture2D(std::uint32_t name) : name_(name) {}
    ~Texture2D() override { Delete(); }

    /// Has the next Bind upload the pixels again.
    void PixelsChanged() { uploaded_ = false; }
    /// Binds to the active texture unit; false when the texture is empty.
    bool Bind();

private:
    void OnContextClosing() override { Delete(); }
    void Upload() const;
    void Delete();

    std::shared_ptr<const TPixmap> pixels_;
    Sampling sampling_;
    std::uint32_t name_ = 0;
    bool uploaded_ = false;
};

}  // namespace lumora::platform

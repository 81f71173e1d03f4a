#pragma once

#include <memory>

#include "platform/pixmap/pixmap.h"

namespace lumora::platform {

/// A copy of `source` in the same format, scaled with linear filtering; null for an invalid size.
std::shared_ptr<TPixmap> ResizePixmap(const TPixmap& source, int width, int height);

}  // namespace lumora::platform

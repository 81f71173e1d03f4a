#pragma once

#include <memory>
#include <string>

#include "platform/draw2d/image.h"

// 2D images that are drawn straight from the data of a DDS file, compressed or not. They need the
// graphics open and last as long as those. Any other file gives null and a line in the debug log.

namespace lumora {

std::shared_ptr<platform::TImage> DDSImageFromPixmap(const std::string& url,
                                                     int flags = platform::kFilteredImage,
                                                     int mask_red = 0, int mask_green = 0,
                                                     int mask_blue = 0);

/// Cells count from 0, row by row. Null when the file does not hold them all.
std::shared_ptr<platform::TImage> DDSAnimImageFromPixmap(
    const std::string& url, int cell_width, int cell_height, int first_cell, int cell_count,
    int flags = platform::kFilteredImage, int mask_red = 0, int mask_green = 0, int mask_blue = 0);

}  // namespace lumora

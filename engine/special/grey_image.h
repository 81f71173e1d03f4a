#pragma once

#include <memory>
#include <string>

namespace lumora::engine {

/// An image read as one byte of grey per pixel, as height maps are.
struct GreyImage {
    struct Free {
        void operator()(unsigned char* pixels) const;
    };
    std::unique_ptr<unsigned char, Free> pixels;  ///< Rows from the top; null when not loaded.
    int width = 0;
    int height = 0;
};

/// The file found by `File::ResourceFilePath`, as the heights of a grid of width /
/// `pixels_per_cell` cells a side. An image that cannot be read, or whose grid would be too large
/// (`ImageFitsGrid`), is not decoded and gives an empty image.
GreyImage LoadGrey(const std::string& file, int pixels_per_cell);

}  // namespace lumora::engine

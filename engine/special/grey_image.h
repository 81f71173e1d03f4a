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

/// The file found by `File::ResourceFilePath`, or an empty image when it cannot be read.
GreyImage LoadGrey(const std::string& file);

}  // namespace lumora::engine

#include "platform/pixmap/png_loader.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>

#include "platform/io/memory_stream.h"

namespace lumora::platform {
namespace {

/// No deflate stream unpacks to more than this many times its size.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

/// libpng reports errors by a long jump to Decode, so every object with a destructor is a member
/// here and none is a local of the functions that call the library.
class PngDecoder {
public:
    explicit PngDecoder(TStream& stream) : file_(stream.ReadAll()) {}
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::shared_ptr<TPixmap> Decode() {
        if (!info_) return nullptr;
        if (setjmp(png_jmpbuf(png_))) return nullptr;
        png_set_read_fn(png_, &file_, OnRead);
        png_read_info(png_, info_);
        if (!FileCanHoldPicture()) return nullptr;

        const PixelFormat format = ChooseFormat();
        pixmap_ = CreatePixmap(static_cast<int>(png_get_image_width(png_, info_)),
                               static_cast<int>(png_get_image_height(png_, info_)), format);
        if (pixmap_) ReadRows();
        return pixmap_;
    }

private:
    [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

    static void OnRead(png_structp png, png_bytep buffer, std::size_t count) {
        auto* file = static_cast<TMemoryStream*>(png_get_io_ptr(png));
        if (file->Read(buffer, count) != count) png_error(png, "unexpected end of file");
    }

    bool FileCanHoldPicture() const {
        const std::uint64_t unpacked_size =
            std::uint64_t{png_get_rowbytes(png_, info_)} * png_get_image_height(png_, info_);
        return unpacked_size <= file_.bytes().size() * kMaxDeflateRatio;
    }

    /// Also asks the library for the conversions that lead to the format.
    PixelFormat ChooseFormat() {
        png_set_expand(png_);
        png_set_scale_16(png_);
        const int color_type = png_get_color_type(png_, info_);
        if ((color_type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png_, info_, PNG_INFO_tRNS)) {
            png_set_gray_to_rgb(png_);
            return PixelFormat::kRgba8888;
        }
        return (color_type & PNG_COLOR_MASK_COLOR) ? PixelFormat::kRgb888 : PixelFormat::kI8;
    }

    void ReadRows() {
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) > static_cast<std::size_t>(pixmap_->pitch())) {
            png_error(png_, "unexpected row size");
        }
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = 0; y < pixmap_->height(); ++y) {
                png_read_row(png_, pixmap_->PixelPtr(0, y), nullptr);
            }
        }
        png_read_end(png_, nullptr);
    }

    TMemoryStream file_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info_ = png_create_info_struct(png_);
    std::shared_ptr<TPixmap> pixmap_;
};

}  // namespace

std::shared_ptr<TPixmap> TPixmapLoaderPNG::LoadPixmap(TStream& stream) {
    return PngDecoder(stream).Decode();
}

}  // namespace lumora::platform

#include "platform/pixmap/jpeg_loader.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE from <cstdio>, and jerror.h needs jpeglib.h.
#include <jpeglib.h>

#include <jerror.h>

namespace lumora::platform {
namespace {

/// Huffman coding spends at least one bit on each block of 8 by 8 pixels.
constexpr std::uint64_t kMaxPixelsPerByte = std::uint64_t{8} * DCTSIZE2;
constexpr int kWarningLevel = -1;

/// Warnings after which the picture is still whole; at the others libjpeg would invent pixels.
bool IsHarmless(int warning) {
    return warning == JWRN_EXTRANEOUS_DATA || warning == JWRN_JFIF_MAJOR ||
           warning == JWRN_ADOBE_XFORM || warning == JWRN_NOT_SEQUENTIAL;
}

/// libjpeg's errors end in a long jump to Decode, so every object with a destructor is a member
/// here and none is a local of the functions that call the library.
class JpegDecoder {
public:
    explicit JpegDecoder(TStream& stream) : file_(stream.ReadAll()) {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = OnError;
        errors_.emit_message = OnMessage;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&jpeg_); }

    std::shared_ptr<TPixmap> Decode() {
        if (setjmp(on_error_)) return nullptr;
        jpeg_create_decompress(&jpeg_);
        jpeg_mem_src(&jpeg_, file_.data(), file_.size());
        jpeg_read_header(&jpeg_, TRUE);
        if (!FileCanHoldPicture()) return nullptr;

        const bool grey = jpeg_.jpeg_color_space == JCS_GRAYSCALE;
        jpeg_.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        pixmap_ =
            CreatePixmap(static_cast<int>(jpeg_.image_width), static_cast<int>(jpeg_.image_height),
                         grey ? PixelFormat::kI8 : PixelFormat::kRgb888);
        if (pixmap_) ReadRows();
        return pixmap_;
    }

private:
    [[noreturn]] static void OnError(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegDecoder*>(jpeg->client_data)->on_error_, 1);
    }

    static void OnMessage(j_common_ptr jpeg, int level) {
        if (level == kWarningLevel && !IsHarmless(jpeg->err->msg_code)) OnError(jpeg);
    }

    bool FileCanHoldPicture() const {
        const std::uint64_t pixels = std::uint64_t{jpeg_.image_width} * jpeg_.image_height;
        return jpeg_.arith_code || pixels <= file_.size() * kMaxPixelsPerByte;
    }

    void ReadRows() {
        jpeg_start_decompress(&jpeg_);
        for (int y = 0; y < pixmap_->height(); ++y) {
            JSAMPROW row = pixmap_->PixelPtr(0, y);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        jpeg_finish_decompress(&jpeg_);
    }

    std::vector<std::uint8_t> file_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf on_error_{};
    std::shared_ptr<TPixmap> pixmap_;
};

}  // namespace

std::shared_ptr<TPixmap> TPixmapLoaderJPG::LoadPixmap(TStream& stream) {
    return JpegDecoder(stream).Decode();
}

}  // namespace lumora::platform

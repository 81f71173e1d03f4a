#include "platform/sound/decode/module_decoder.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/sound/library_handle.h"

namespace lumora::platform::sound {
namespace {

constexpr int kMinModuleRate = 8000;
constexpr int kRowShift = 16;
constexpr int kOrderMask = 0xFFFF;
constexpr int kDefaultRamping = -1;
constexpr double kMaxSeconds = 1e7;

/// Short, so that each piece of sound is noted under the right row.
constexpr size_t kRenderFrames = 256;

using Module = LibraryHandle<openmpt_module, openmpt_module_destroy>;

class ModuleDecoder final : public Decoder {
public:
    ModuleDecoder(Module module, int rate, bool smooth_volume_steps) : module_(std::move(module)) {
        openmpt_module_ctl_set_text(module_.get(), "play.at_end", "continue");
        openmpt_module_ctl_set_boolean(module_.get(), "seek.sync_samples", true);
        openmpt_module_set_render_param(module_.get(), OPENMPT_MODULE_RENDER_VOLUMERAMPING_STRENGTH,
                                        smooth_volume_steps ? kDefaultRamping : 0);
        info_.format = {rate, kStereo};
        info_.type = kTypeModule;
        info_.frames = FrameAt(openmpt_module_get_duration_seconds(module_.get()));
        info_.orders = openmpt_module_get_num_orders(module_.get());
        AddTag(kTagMusicName, "title");
        AddTag(kTagMusicMessage, "message");
    }

    Chunk Read(std::span<float> samples) override {
        const size_t frames = openmpt_module_read_interleaved_float_stereo(
            module_.get(), info_.format.rate, std::min(samples.size() / kStereo, kRenderFrames),
            samples.data());
        at_end_ = frames == 0;
        return {static_cast<int>(frames), at_end_};
    }

    /// The library moves in whole rows; the rest of the way is rendered.
    Error Seek(int64_t frame) override {
        const double seconds = static_cast<double>(frame) / info_.format.rate;
        int64_t reached = FrameAt(openmpt_module_set_position_seconds(module_.get(), seconds));
        for (double back = kFirstStepBack; reached > frame && back < 2 * seconds + 1; back *= 2) {
            reached = FrameAt(
                openmpt_module_set_position_seconds(module_.get(), std::max(0.0, seconds - back)));
        }
        std::array<float, kRenderFrames * kStereo> skipped;
        for (at_end_ = false; reached < frame && !at_end_;) {
            const size_t frames = std::min<size_t>(frame - reached, kRenderFrames);
            reached += Read(std::span(skipped).first(frames * kStereo)).frames;
        }
        return kOk;
    }

    Result<int64_t> Repeat() override {
        if (!at_end_) return Decoder::Repeat();
        // The music stands at its loop point already, with its last notes still ringing.
        at_end_ = false;
        const int loop_point = OrderAndRow();
        if (loop_point == 0) return 0;
        return SeekRow(loop_point);
    }

    Result<int64_t> SeekRow(int64_t order_and_row) override {
        const auto order = static_cast<int32_t>(order_and_row & kOrderMask);
        const int64_t row = order_and_row >> kRowShift;
        const int32_t pattern = openmpt_module_get_order_pattern(module_.get(), order);
        if (order >= info_.orders ||
            row >= openmpt_module_get_pattern_num_rows(module_.get(), pattern)) {
            return kErrorPosition;
        }
        at_end_ = false;
        return FrameAt(
            openmpt_module_set_position_order_row(module_.get(), order, static_cast<int32_t>(row)));
    }

    int OrderAndRow() const override {
        return (openmpt_module_get_current_order(module_.get()) & kOrderMask) |
               openmpt_module_get_current_row(module_.get()) << kRowShift;
    }

private:
    static constexpr double kFirstStepBack = 0.125;  // Seconds; about one row.

    int64_t FrameAt(double seconds) const {
        return std::llround(std::clamp(seconds, 0.0, kMaxSeconds) * info_.format.rate);
    }

    void AddTag(int type, const char* key) {
        const LibraryHandle<const char, openmpt_free_string> text(
            openmpt_module_get_metadata(module_.get(), key));
        if (text && *text != '\0') info_.tags[type] = text.get();
    }

    const Module module_;
    bool at_end_ = false;
};

int Probe(ByteSource& bytes) {
    const std::string head = bytes.Peek(0, openmpt_probe_file_header_get_recommended_size());
    return openmpt_probe_file_header_without_filesize(
        OPENMPT_PROBE_FILE_HEADER_FLAGS_DEFAULT, head.data(), head.size(), openmpt_log_func_silent,
        nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

bool LooksLikeModule(ByteSource& bytes) {
    return Probe(bytes) == OPENMPT_PROBE_FILE_HEADER_RESULT_SUCCESS;
}

OpenedDecoder OpenModuleDecoder(ByteSource& bytes, int rate, bool smooth_volume_steps) {
    if (rate < kMinModuleRate || rate > kMaxDeviceRate) return kErrorSampleFormat;
    // A large file of another kind is turned down without being read.
    if (Probe(bytes) == OPENMPT_PROBE_FILE_HEADER_RESULT_FAILURE) return kErrorFileFormat;
    const std::string file = bytes.Peek(0, bytes.Available());
    Module module(openmpt_module_create_from_memory2(file.data(), file.size(),
                                                     openmpt_log_func_silent, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr));
    if (!module) return kErrorFileFormat;
    return std::make_unique<ModuleDecoder>(std::move(module), rate, smooth_volume_steps);
}

}  // namespace lumora::platform::sound

#include "platform/sound/device/output.h"

#include "platform/sound/mix/analysis.h"
#include "platform/sound/pcm.h"

namespace lumora::platform::sound {

DeviceSet<Output>& Output::Devices() {
    static DeviceSet<Output> devices;
    return devices;
}

Result<std::shared_ptr<Output>> Output::Open(int number, int rate, int flags) {
    if (rate < kMinRate || rate > kMaxDeviceRate) return kErrorSampleFormat;
    if (flags != 0) return kErrorArgument;
    Spectrum::Prepare();
    const auto output = std::make_shared<Output>(number, rate);
    output->connection_ =
        Connection::Open(kDirection, number, {rate, kStereo},
                         [mixer = &output->mixer_](auto block) { mixer->Mix(block); });
    if (!output->connection_) return kErrorNoDevice;
    output->connection_->Start();
    return output;
}

Error Output::SetFactors3D(const Factors3D& changes) {
    const std::lock_guard lock(factors_mutex_);
    const Factors3D merged{changes.distance <= 0 ? factors_.distance : changes.distance,
                           changes.rolloff < 0 ? factors_.rolloff : changes.rolloff,
                           changes.doppler < 0 ? factors_.doppler : changes.doppler};
    if (!IsValid(merged)) return kErrorArgument;
    factors_ = merged;
    return kOk;
}

Factors3D Output::GetFactors3D() const {
    const std::lock_guard lock(factors_mutex_);
    return factors_;
}

OutputInfo Output::Info() const {
    const int block_milliseconds = kBlockFrames * kMillisecondsPerSecond / mixer_.rate();
    return {.minrate = kMinRate,
            .maxrate = kMaxRate,
            .minbuf = block_milliseconds,
            .latency = block_milliseconds,
            .speakers = kStereo,
            .freq = mixer_.rate()};
}

}  // namespace lumora::platform::sound

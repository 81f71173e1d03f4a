#include "platform/sound/device/input.h"

#include "platform/sound/mix/analysis.h"
#include "platform/sound/pcm.h"

namespace lumora::platform::sound {
namespace {

constexpr Format kUsualFormat{44100, kStereo};

bool Exists(int input) { return input == 0 || input == kMasterInput; }

}  // namespace

DeviceSet<Input>& Input::Devices() {
    static DeviceSet<Input> devices;
    return devices;
}

Result<std::shared_ptr<Input>> Input::Open(int number) {
    if (!Connection::Open(kDirection, number, kUsualFormat, [](auto) {})) return kErrorNoDevice;
    Spectrum::Prepare();
    return std::make_shared<Input>(number);
}

InputInfo Input::Info() {
    return {.formats = kFormatMono16 | kFormatStereo16,
            .inputs = 1,
            .singlein = 1,
            .freq = kUsualFormat.rate};
}

Result<std::string> Input::Name(int input) const {
    if (!Exists(input)) return kErrorArgument;
    auto device = DescribeDevice(kDirection, number_);
    if (!device) return device.error();
    return device->name;
}

Error Input::Set(int input, int flags, float volume) {
    const bool known_flags = flags == 0 || flags == kInputOn || flags == kInputOff;
    if (!Exists(input) || !known_flags || !(volume <= 1)) return kErrorArgument;
    if (flags != 0) on_ = flags == kInputOn;
    if (volume >= 0) volume_ = volume;
    return kOk;
}

Result<int> Input::Get(int input, float& volume) const {
    if (!Exists(input)) return kErrorArgument;
    volume = volume_;
    return on_ ? kInputOn : kInputOff;
}

}  // namespace lumora::platform::sound

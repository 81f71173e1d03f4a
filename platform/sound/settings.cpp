#include "platform/sound/settings.h"

namespace lumora::platform::sound {
namespace {

constexpr int kMinBuffer = 100;
constexpr int kMaxBuffer = 5000;

}  // namespace

Result<int> Settings::Get(int option) {
    if (option == kConfigBuffer) return buffer();
    if (option == kConfigNetTimeout) return net_timeout();
    return kErrorArgument;
}

Error Settings::Set(int option, int value) {
    if (option == kConfigBuffer && value >= kMinBuffer && value <= kMaxBuffer) {
        buffer_ = value;
    } else if (option == kConfigNetTimeout && value > 0) {
        net_timeout_ = value;
    } else {
        return kErrorArgument;
    }
    return kOk;
}

}  // namespace lumora::platform::sound

#include "audio/record.h"

#include <utility>

#include "audio/call.h"
#include "platform/sound/device/input.h"
#include "platform/sound/recording.h"

namespace lumora::audio {
namespace {

using sound::Input;

auto Current() { return Input::Devices().Current(); }

}  // namespace

std::shared_ptr<TBassRecord> TBassRecord::RecordStart(int freq, int chans, int flags, Callback proc,
                                                      UserData user) {
    return std::make_shared<TBassRecord>()->Start(freq, chans, flags, std::move(proc),
                                                  std::move(user));
}

std::shared_ptr<TBassRecord> TBassRecord::Start(int freq, int chans, int flags, Callback proc,
                                                UserData user) {
    callback = std::move(proc);
    userData = std::move(user);
    auto self = Self<TBassRecord>();
    sound::RecordFunction function;
    if (callback) function = std::bind_front(&TBassRecord::_proc, self);
    Report(sound::Recording::Start({freq, chans}, flags, std::move(function), handle));
    return self;
}

int TBassRecord::Free() { return Report(Input::Devices().Close()); }

int TBassRecord::GetRecordDevice() {
    return Ask(Current(), -1, [](Input& device) { return device.number(); });
}

int TBassRecord::Init(int device) { return Report(Input::Devices().Open(device)); }

int TBassRecord::SetDevice(int device) { return Report(Input::Devices().Select(device)); }

int TBassRecord::SetInput(int input, int flags, float volume) {
    return Do(Current(), [&](Input& device) { return device.Set(input, flags, volume); });
}

int TBassRecord::GetInput(int input, float& volume) {
    return Ask(Current(), -1, [&](Input& device) { return device.Get(input, volume); });
}

std::string TBassRecord::GetInputName(int input) {
    return Ask(Current(), std::string(), [&](Input& device) { return device.Name(input); });
}

std::shared_ptr<TBassRecordInfo> TBassRecord::GetRecordInfo() {
    return AskInfo<TBassRecordInfo>(Current());
}

bool TBassRecord::_proc(void* buffer, int length) {
    return callback(Self<TBassRecord>(), static_cast<uint8_t*>(buffer), length, userData) != 0;
}

}  // namespace lumora::audio

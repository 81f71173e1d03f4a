#include "audio/device.h"

#include "audio/call.h"
#include "platform/sound/device/output.h"
#include "platform/sound/playback.h"
#include "platform/sound/settings.h"

namespace lumora::audio {
namespace {

using sound::Output;
using sound::Playback;

auto Current() { return Output::Devices().Current(); }

template <typename Visitor>
void ForEachChannelOf(const Output& output, Visitor visit) {
    sound::Resources::Instance().ForEach<Playback>([&](Playback& channel) {
        if (channel.device() == output.number()) visit(channel);
    });
}

}  // namespace

int TBass::Free() { return Report(Output::Devices().Close()); }

int TBass::Init(int device, int freq, int flags, void*, void*) {
    return Report(Output::Devices().Open(device, freq, flags));
}

int TBass::ErrorGetCode() { return last_error; }

float TBass::GetVolume() {
    return Ask(Current(), -1.f, [](Output& output) { return output.mixer().volume(); });
}

int TBass::SetVolume(float volume) {
    return Do(Current(), [&](Output& output) { return output.mixer().SetVolume(volume); });
}

int TBass::Start() {
    return Do(Current(), [](Output& output) { output.mixer().SetPaused(false); });
}

int TBass::SetDevice(int device) { return Report(Output::Devices().Select(device)); }

int TBass::GetDevice() {
    return Ask(Current(), -1, [](Output& output) { return output.number(); });
}

float TBass::GetCPU() {
    return Ask(Current(), 0.f, [](Output& output) { return output.mixer().load_percent(); });
}

int TBass::Pause() {
    return Do(Current(), [](Output& output) { output.mixer().SetPaused(true); });
}

int TBass::GetVersion() { return kVersion; }

int TBass::Update(int length) {
    if (length < 0) return Report(kErrorArgument);
    return Do(Current(), [&](Output& output) {
        ForEachChannelOf(output, [&](Playback& channel) {
            if (channel.State() == kPlaying || channel.State() == kStalled) channel.Update(length);
        });
    });
}

std::shared_ptr<TBassDeviceInfo> TBass::GetDeviceInfo(int device) {
    return WrapRecord<TBassDeviceInfo>(Output::Devices().Describe(device));
}

int TBass::GetConfig(int option) { return Report(sound::Settings::Get(option), -1); }

int TBass::SetConfig(int option, int value) { return Report(sound::Settings::Set(option, value)); }

void TBass::Apply3D() {
    Do(Current(), [](Output& output) {
        const sound::Factors3D factors = output.GetFactors3D();
        ForEachChannelOf(output,
                         [&](Playback& channel) { channel.controls().ApplyPlacement(factors); });
    });
}

int TBass::GetEAXParameters(int&, float&, float&, float&) { return Report(kErrorNoEax); }

int TBass::SetEAXParameters(int, float, float, float) { return Report(kErrorNoEax); }

int TBass::Get3DFactors(float& distf, float& rollf, float& doppf) {
    return Do(Current(), [&](Output& output) {
        const sound::Factors3D factors = output.GetFactors3D();
        distf = factors.distance;
        rollf = factors.rolloff;
        doppf = factors.doppler;
    });
}

int TBass::Set3DFactors(float distf, float rollf, float doppf) {
    return Do(Current(), [&](Output& output) {
        return output.SetFactors3D({distf, rollf, doppf});
    });
}

std::shared_ptr<TBassInfo> TBass::GetInfo() { return AskInfo<TBassInfo>(Current()); }

int TBass::PluginLoad(const std::string&, int) { return Report(kErrorNoPlugins); }

}  // namespace lumora::audio

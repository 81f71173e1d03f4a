#include "audio/channel.h"

#include <tuple>

#include "audio/call.h"
#include "audio/tag_text.h"
#include "platform/sound/channel.h"
#include "platform/sound/effect.h"
#include "platform/sound/playback.h"

namespace lumora::audio {
namespace {

using sound::Channel;
using sound::Playback;

constexpr int64_t kNoBytes = -1;

void SplitHalves(int64_t packed, int& low, int& high) {
    constexpr int kHalfBits = 16;
    low = static_cast<uint16_t>(packed);
    high = static_cast<uint16_t>(packed >> kHalfBits);
}

sound::Vector3* RecordOf(const std::shared_ptr<TBass3DVector>& vector) {
    return vector ? vector->vectorPtr.get() : nullptr;
}

}  // namespace

std::shared_ptr<TBassChannel> TBassChannel::_create(int handle) {
    return Wrap<TBassChannel>(handle);
}

int TBassChannel::Play(int restart) {
    return Do(Find<Channel>(handle), [&](Channel& channel) { return channel.Play(restart != 0); });
}

int TBassChannel::Pause() {
    return Do(Find<Channel>(handle), [](Channel& channel) { return channel.Pause(); });
}

int TBassChannel::Stop() {
    return Do(Find<Channel>(handle), [](Channel& channel) { return channel.Stop(); });
}

int64_t TBassChannel::GetLength(int mode) {
    return Ask(Find<Playback>(handle), kNoBytes,
               [&](Playback& channel) { return channel.Length(mode); });
}

int TBassChannel::GetLevel(int& left, int& right) {
    const int packed =
        Ask(Find<Channel>(handle), -1, [](Channel& channel) { return channel.Level(); });
    SplitHalves(packed, left, right);
    return packed;
}

std::vector<std::string> TBassChannel::GetTags(int tags) {
    return ParseTag(tags, Ask(Find<Playback>(handle), std::string(),
                              [&](Playback& channel) { return channel.Tag(tags); }));
}

int TBassChannel::IsActive() {
    return Ask(Find<Channel>(handle), kStopped, [](Channel& channel) { return channel.State(); });
}

int64_t TBassChannel::GetPosition(int mode) {
    return Ask(Find<Channel>(handle), kNoBytes,
               [&](Channel& channel) { return channel.Position(mode); });
}

int64_t TBassChannel::GetPositionLowHigh(int mode, int& low, int& high) {
    const int64_t position = GetPosition(mode);
    SplitHalves(position, low, high);
    return position;
}

int TBassChannel::Update(int length) {
    return Do(Find<Playback>(handle), [&](Playback& channel) { return channel.Update(length); });
}

int TBassChannel::SlideAttribute(int attrib, float value, int time) {
    return Do(Find<Playback>(handle),
              [&](Playback& channel) { return channel.controls().Slide(attrib, value, time); });
}

int TBassChannel::IsSliding(int attrib) {
    return Ask(Find<Playback>(handle), false,
               [&](Playback& channel) { return channel.controls().IsSliding(attrib); });
}

double TBassChannel::Bytes2Seconds(int64_t pos) {
    return Ask(Find<Channel>(handle), -1.0,
               [&](Channel& channel) { return channel.BytesToSeconds(pos); });
}

int TBassChannel::Flags(int flags, int mask) {
    return Ask(Find<Playback>(handle), -1,
               [&](Playback& channel) { return channel.SetFlags(flags, mask); });
}

std::shared_ptr<TBassFX> TBassChannel::SetFX(int type, int priority) {
    const int effect = Ask(Find<Playback>(handle), 0, [&](Playback& channel) {
        return sound::Effect::Add(channel, type, priority);
    });
    return TBassFX::_create(effect, type);
}

int TBassChannel::GetAttribute(int attrib, float& value) {
    value = Ask(Find<Playback>(handle), value,
                [&](Playback& channel) { return channel.controls().Get(attrib); });
    return last_error == kOk;
}

int TBassChannel::SetAttribute(int attrib, float value) {
    return Do(Find<Playback>(handle),
              [&](Playback& channel) { return channel.controls().Set(attrib, value); });
}

int TBassChannel::SetLink(const std::shared_ptr<TBassChannel>& other) {
    return Do(Find<Playback>(handle),
              [&](Playback& channel) { return channel.Link(other ? other->handle : 0); });
}

int TBassChannel::Get3DPosition(const std::shared_ptr<TBass3DVector>& pos,
                                const std::shared_ptr<TBass3DVector>& orient,
                                const std::shared_ptr<TBass3DVector>& vel) {
    return Do(Find<Playback>(handle), [&](Playback& channel) {
        channel.controls().GetPosition3D(RecordOf(pos), RecordOf(orient), RecordOf(vel));
    });
}

int TBassChannel::Set3DPosition(const std::shared_ptr<TBass3DVector>& pos,
                                const std::shared_ptr<TBass3DVector>& orient,
                                const std::shared_ptr<TBass3DVector>& vel) {
    return Do(Find<Playback>(handle), [&](Playback& channel) {
        return channel.controls().SetPosition3D(RecordOf(pos), RecordOf(orient), RecordOf(vel));
    });
}

int TBassChannel::Set3DAttributes(int mode, float min, float max, int iangle, int oangle,
                                  float outvol) {
    return Do(Find<Playback>(handle), [&](Playback& channel) {
        return channel.controls().SetAttributes3D({mode, min, max, iangle, oangle, outvol});
    });
}

int TBassChannel::Get3DAttributes(int& mode, float& min, float& max, int& iangle, int& oangle,
                                  float& outvol) {
    return Do(Find<Playback>(handle), [&](Playback& channel) {
        const sound::Attributes3D found = channel.controls().GetAttributes3D();
        std::tie(mode, min, max, iangle, oangle, outvol) = std::tie(
            found.mode3d, found.mindist, found.maxdist, found.iangle, found.oangle, found.outvol);
    });
}

int TBassChannel::GetData(void* buffer, int length) {
    return Ask(Find<Channel>(handle), -1,
               [&](Channel& channel) { return channel.Data(buffer, length); });
}

int TBassChannel::GetDevice() {
    return Ask(Find<Channel>(handle), -1, [](Channel& channel) { return channel.device(); });
}

std::shared_ptr<TBassChannelInfo> TBassChannel::GetInfo() {
    return AskInfo<TBassChannelInfo>(Find<Channel>(handle));
}

int TBassChannel::Lock(int lock) {
    if (lock) return Do(Find<Channel>(handle), [](Channel& channel) { channel.Lock(); });
    return Do(Find<Channel>(handle), [](Channel& channel) { return channel.Unlock(); });
}

int64_t TBassChannel::Seconds2Bytes(double seconds) {
    return Ask(Find<Channel>(handle), kNoBytes,
               [&](Channel& channel) { return channel.SecondsToBytes(seconds); });
}

void TBassChannel::SetSync(int type, int64_t param, const std::shared_ptr<TBassSyncData>& data) {
    if (!data) {
        Report(kErrorArgument);
        return;
    }
    data->dataPtr->handle = Ask(Find<Playback>(handle), 0, [&](Playback& channel) {
        return channel.AddSync(type, param, [data, source = handle] { data->Signal(source); });
    });
}

int TBassChannel::SetPosition(int64_t pos, int mode) {
    return Do(Find<Playback>(handle),
              [&](Playback& channel) { return channel.SetPosition(pos, mode); });
}

}  // namespace lumora::audio

#include "audio/sample.h"

#include "audio/call.h"
#include "platform/sound/sample.h"

namespace lumora::audio {

using sound::Sample;

std::shared_ptr<TBassSample> TBassSample::_create(int handle) { return Wrap<TBassSample>(handle); }

std::shared_ptr<TBassSample> TBassSample::SampleCreate(int length, int freq, int chans, int max,
                                                       int flags) {
    return TBassSample().Create(length, freq, chans, max, flags);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a call of the interface.
std::shared_ptr<TBassSample> TBassSample::Create(int length, int freq, int chans, int max,
                                                 int flags) {
    return _create(Report(Sample::Create(length, {freq, chans}, max, flags), 0));
}

std::shared_ptr<TBassSample> TBassSample::SampleFileLoad(const std::string& path, int64_t offset,
                                                         int length, int max, int flags) {
    return std::make_shared<TBassSample>()->FileLoad(path, offset, length, max, flags);
}

std::shared_ptr<TBassSample> TBassSample::FileLoad(const std::string& path, int64_t offset,
                                                   int length, int max, int flags) {
    handle = Report(Sample::Load(sound::OpenFileBytes(path, offset, length), max, flags), 0);
    return handle != 0 ? shared_from_this() : nullptr;
}

std::shared_ptr<TBassSample> TBassSample::SampleMemLoad(const void* memory, int length, int max,
                                                        int flags) {
    return std::make_shared<TBassSample>()->MemLoad(memory, length, max, flags);
}

std::shared_ptr<TBassSample> TBassSample::MemLoad(const void* memory, int length, int max,
                                                  int flags) {
    handle = Report(Sample::Load(sound::CopyMemoryBytes(memory, length), max, flags), 0);
    return handle != 0 ? shared_from_this() : nullptr;
}

int TBassSample::Free() { return FreeHandle<Sample>(handle); }

std::shared_ptr<TBassChannel> TBassSample::GetChannel(int onlynew) {
    return TBassChannel::_create(Ask(
        Find<Sample>(handle), 0, [&](Sample& sample) { return sample.GetChannel(onlynew != 0); }));
}

int TBassSample::Stop() {
    return Do(Find<Sample>(handle), [](Sample& sample) { sample.Stop(); });
}

std::shared_ptr<TBassSampleInfo> TBassSample::GetInfo() {
    return AskInfo<TBassSampleInfo>(Find<Sample>(handle));
}

int TBassSample::SetInfo(const std::shared_ptr<TBassSampleInfo>& info) {
    if (!info) return Report(kErrorArgument);
    return Do(Find<Sample>(handle),
              [&](Sample& sample) { return sample.SetInfo(*info->sampleinfoPtr); });
}

int TBassSample::GetData(void* buffer) {
    return Do(Find<Sample>(handle), [&](Sample& sample) { return sample.GetData(buffer); });
}

int TBassSample::SetData(const void* buffer) {
    return Do(Find<Sample>(handle), [&](Sample& sample) { return sample.SetData(buffer); });
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a call of the interface.
std::vector<std::shared_ptr<TBassChannel>> TBassSample::GetChannels() { return {}; }

}  // namespace lumora::audio

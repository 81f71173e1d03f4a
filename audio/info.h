// The information records. Each object is a snapshot, and owns its record.
// The members are described in platform/sound/records.h.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "audio/vocabulary.h"
#include "platform/sound/records.h"

namespace lumora::audio {

class TBassSample;

template <typename Derived, typename OwnedRecord>
class InfoObject {
public:
    using Record = OwnedRecord;

    /// Null for null.
    static std::shared_ptr<Derived> _create(std::unique_ptr<Record> record) {
        if (!record) return nullptr;
        auto info = std::make_shared<Derived>();
        *info->record_ = std::move(*record);
        return info;
    }

protected:
    Record* record() { return record_.get(); }

private:
    const std::unique_ptr<Record> record_ = std::make_unique<Record>();
};

/// An open output.
class TBassInfo : public InfoObject<TBassInfo, sound::OutputInfo> {
public:
    int GetFlags() const { return bassInfoPtr->flags; }
    int GetHWSize() const { return bassInfoPtr->hwsize; }
    int GetHWFree() const { return bassInfoPtr->hwfree; }
    int GetFreeSam() const { return bassInfoPtr->freesam; }
    int GetFree3d() const { return bassInfoPtr->free3d; }
    int GetMinRate() const { return bassInfoPtr->minrate; }
    int GetMaxRate() const { return bassInfoPtr->maxrate; }
    int GetEAX() const { return bassInfoPtr->eax; }
    int GetMinBuf() const { return bassInfoPtr->minbuf; }
    int GetDSVer() const { return bassInfoPtr->dsver; }
    int GetLatency() const { return bassInfoPtr->latency; }
    int GetInitFlags() const { return bassInfoPtr->initflags; }
    int GetSpeakers() const { return bassInfoPtr->speakers; }
    int GetFreq() const { return bassInfoPtr->freq; }

    Record* const bassInfoPtr = record();
};

/// The format and origin of a channel.
class TBassChannelInfo : public InfoObject<TBassChannelInfo, sound::ChannelInfo> {
public:
    int GetFreq() const { return channelinfoPtr->freq; }
    int GetChannels() const { return channelinfoPtr->chans; }
    int GetFlags() const { return channelinfoPtr->flags; }
    int GetCType() const { return channelinfoPtr->ctype; }
    int GetOrigRes() const { return channelinfoPtr->origres; }
    const std::string& GetFilename() const { return channelinfoPtr->filename; }

    /// Null unless the channel plays a sample.
    std::shared_ptr<TBassSample> GetSample() const;

    Record* const channelinfoPtr = record();
};

/// The format and settings of a sample. Changes take effect through `TBassSample::SetInfo`.
class TBassSampleInfo : public InfoObject<TBassSampleInfo, sound::SampleInfo> {
public:
    int GetFreq() const { return sampleinfoPtr->freq; }
    float GetVolume() const { return sampleinfoPtr->volume; }
    float GetPan() const { return sampleinfoPtr->pan; }
    int GetFlags() const { return sampleinfoPtr->flags; }
    int GetLength() const { return sampleinfoPtr->length; }
    int GetMax() const { return sampleinfoPtr->max; }
    int GetOrigRes() const { return sampleinfoPtr->origres; }
    int GetChans() const { return sampleinfoPtr->chans; }
    int GetMinGap() const { return sampleinfoPtr->mingap; }
    int GetMode3D() const { return sampleinfoPtr->mode3d; }
    float GetMinDist() const { return sampleinfoPtr->mindist; }
    float GetMaxDist() const { return sampleinfoPtr->maxdist; }
    int GetIAngle() const { return sampleinfoPtr->iangle; }
    int GetOAngle() const { return sampleinfoPtr->oangle; }
    float GetOutVol() const { return sampleinfoPtr->outvol; }
    int GetVAM() const { return sampleinfoPtr->vam; }
    int GetPriority() const { return sampleinfoPtr->priority; }

    void SetFreq(int value) { sampleinfoPtr->freq = value; }
    void SetVolume(float value) { sampleinfoPtr->volume = value; }
    void SetPan(float value) { sampleinfoPtr->pan = value; }
    void SetFlags(int value) { sampleinfoPtr->flags = value; }
    void SetMinGap(int value) { sampleinfoPtr->mingap = value; }
    void SetMode3D(int value) { sampleinfoPtr->mode3d = value; }
    void SetMinDist(float value) { sampleinfoPtr->mindist = value; }
    void SetMaxDist(float value) { sampleinfoPtr->maxdist = value; }
    void SetIAngle(int value) { sampleinfoPtr->iangle = value; }
    void SetOAngle(int value) { sampleinfoPtr->oangle = value; }
    void SetOutVol(float value) { sampleinfoPtr->outvol = value; }
    void SetVAM(int value) { sampleinfoPtr->vam = value; }
    void SetPriority(int value) { sampleinfoPtr->priority = value; }

    Record* const sampleinfoPtr = record();
};

/// An output that the system offers.
class TBassDeviceInfo : public InfoObject<TBassDeviceInfo, sound::DeviceInfo> {
public:
    const std::string& GetName() const { return deviceinfoPtr->name; }
    const std::string& GetDriver() const { return deviceinfoPtr->driver; }
    int GetFlags() const { return deviceinfoPtr->flags; }

    Record* const deviceinfoPtr = record();
};

/// An open capture device.
class TBassRecordInfo : public InfoObject<TBassRecordInfo, sound::InputInfo> {
public:
    int GetFlags() const { return recordInfoPtr->flags; }
    int GetFormats() const { return recordInfoPtr->formats; }
    int GetInputs() const { return recordInfoPtr->inputs; }
    int IsSingleIn() const { return recordInfoPtr->singlein; }
    int GetFreq() const { return recordInfoPtr->freq; }

    Record* const recordInfoPtr = record();
};

}  // namespace lumora::audio

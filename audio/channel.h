#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/effects.h"
#include "audio/info.h"
#include "audio/sync_data.h"
#include "audio/vector3d.h"
#include "audio/vocabulary.h"

namespace lumora::audio {

/// Something that plays or records. Lengths and positions count bytes of 16-bit frames at the
/// source's own rate and channel count. Calls that give a number fail with -1, the others with 0.
class TBassChannel : public std::enable_shared_from_this<TBassChannel> {
public:
    virtual ~TBassChannel() = default;

    /// Null for 0.
    static std::shared_ptr<TBassChannel> _create(int handle);

    /// Goes on from the position; from the start if `restart` is set or the end has been reached.
    int Play(int restart = 0);
    int Pause();

    /// Keeps the position. A recording, though, ends for good.
    int Stop();

    int64_t GetLength(int mode = kPositionBytes);

    /// The peaks, 0 to 32768, of the 20 ms being heard, before volume and pan. Returns them packed.
    /// On a channel that is not playing it returns -1, which makes both 65535.
    int GetLevel(int& left, int& right);

    /// UTF-8 texts; none if the channel has no such tag. `kTagId3` gives the identifier, title,
    /// artist, album, year, comment and genre number.
    std::vector<std::string> GetTags(int tags);

    /// The `ChannelState`.
    int IsActive();

    /// The position being heard.
    int64_t GetPosition(int mode = kPositionBytes);

    /// Also splits the low 32 bits in two: for `kPositionOrder`, into order and row.
    int64_t GetPositionLowHigh(int mode, int& low, int& high);

    /// Decodes `length` milliseconds ahead now; 0 stands for `kConfigBuffer`.
    int Update(int length);

    /// `time` is in milliseconds.
    int SlideAttribute(int attrib, float value, int time);
    int IsSliding(int attrib);
    double Bytes2Seconds(int64_t pos);

    /// Changes the flags in `mask` and returns them all.
    int Flags(int flags, int mask);

    /// Effects of a higher priority act first.
    std::shared_ptr<TBassFX> SetFX(int type, int priority);
    int GetAttribute(int attrib, float& value);
    int SetAttribute(int attrib, float value);

    /// Makes `other` start, pause and stop with this channel.
    int SetLink(const std::shared_ptr<TBassChannel>& other);

    /// A null vector is skipped. Changes are heard after `TBass::Apply3D`.
    int Get3DPosition(const std::shared_ptr<TBass3DVector>& pos,
                      const std::shared_ptr<TBass3DVector>& orient,
                      const std::shared_ptr<TBass3DVector>& vel);
    int Set3DPosition(const std::shared_ptr<TBass3DVector>& pos,
                      const std::shared_ptr<TBass3DVector>& orient,
                      const std::shared_ptr<TBass3DVector>& vel);

    /// A negative value is left as it is. The angles are the widths of cones, in degrees.
    int Set3DAttributes(int mode, float min, float max, int iangle, int oangle, float outvol);
    int Get3DAttributes(int& mode, float& min, float& max, int& iangle, int& oangle, float& outvol);

    /// `length` is one of the `kData` requests. Gives the samples from the position being heard on,
    /// or the spectrum around it, and returns the bytes written. Consumes and allocates nothing.
    /// Fails on a channel that is not playing.
    int GetData(void* buffer, int length);
    int GetDevice();
    std::shared_ptr<TBassChannelInfo> GetInfo();

    /// While a thread holds the lock, no callback of the channel runs and no other thread can
    /// start, move or free it. The same thread must unlock.
    int Lock(int lock);
    int64_t Seconds2Bytes(double seconds);

    /// The channel keeps `data` alive, and sets it each time that the event is heard.
    void SetSync(int type, int64_t param, const std::shared_ptr<TBassSyncData>& data);

    /// Is heard at once, and neither starts nor stops the channel. A position outside the sound is
    /// refused and changes nothing.
    int SetPosition(int64_t pos, int mode = kPositionBytes);

    int handle = 0;

protected:
    /// This object, which must be held by a `std::shared_ptr`.
    template <typename Derived>
    std::shared_ptr<Derived> Self() {
        return std::static_pointer_cast<Derived>(shared_from_this());
    }
};

}  // namespace lumora::audio

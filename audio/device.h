#pragma once

#include <memory>
#include <string>

#include "audio/info.h"
#include "audio/vocabulary.h"

namespace lumora::audio {

/// The output devices. Several can be open; most calls act on the current one.
class TBass {
public:
    /// Closes the current device and frees all streams, music and samples made on it.
    static int Free();

    /// Opens a device and makes it the current one. `flags` must be 0; `win` and `clsid` mean
    /// nothing on this system.
    static int Init(int device, int freq, int flags = 0, void* win = nullptr,
                    void* clsid = nullptr);

    /// The `Error` of the calling thread's last call.
    static int ErrorGetCode();

    /// The volume of the whole mix, 0 to 1; -1 on failure.
    static float GetVolume();
    static int SetVolume(float volume);

    /// Resumes after `Pause`.
    static int Start();
    static int SetDevice(int device);
    static int GetDevice();

    /// The share of one processor that mixing takes, in percent.
    static float GetCPU();

    /// Silences the device. Its channels keep their states and stand still.
    static int Pause();
    static int GetVersion();

    /// Decodes `length` milliseconds ahead on all playing channels. They do so by themselves, too.
    static int Update(int length);

    /// Null beyond the last device. Needs no `Init`.
    static std::shared_ptr<TBassDeviceInfo> GetDeviceInfo(int device);
    static int GetConfig(int option);
    static int SetConfig(int option, int value);

    /// Makes all changes of 3D positions, attributes and factors heard at once.
    static void Apply3D();

    /// These two always fail, with `kErrorNoEax`.
    static int GetEAXParameters(int& env, float& vol, float& decay, float& damp);
    static int SetEAXParameters(int env, float vol, float decay, float damp);

    /// Metres to the unit, and the strengths (0 to 10) of roll-off and Doppler shift. A negative
    /// factor is left as it is.
    static int Get3DFactors(float& distf, float& rollf, float& doppf);
    static int Set3DFactors(float distf, float rollf, float doppf);

    static std::shared_ptr<TBassInfo> GetInfo();

    /// Always fails, with `kErrorNoPlugins`.
    static int PluginLoad(const std::string& path, int flags);
};

}  // namespace lumora::audio

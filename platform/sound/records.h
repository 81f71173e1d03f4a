// The plain records that the sound layer fills in or reads.
#pragma once

#include <string>

#include "platform/sound/constants.h"

namespace lumora::platform::sound {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// An open output. All mixing is done in software, so the hardware members stay 0.
struct OutputInfo {
    int flags = 0;
    int hwsize = 0;
    int hwfree = 0;
    int freesam = 0;
    int free3d = 0;
    int minrate = 0;
    int maxrate = 0;
    int eax = 0;
    int minbuf = 0;  ///< Milliseconds.
    int dsver = 0;
    int latency = 0;  ///< Milliseconds.
    int initflags = 0;
    int speakers = 0;
    int freq = 0;
};

struct DeviceInfo {
    std::string name;
    std::string driver;
    int flags = 0;
};

struct InputInfo {
    int flags = 0;
    int formats = 0;
    int inputs = 0;
    int singlein = 0;
    int freq = 0;
};

struct ChannelInfo {
    int freq = 0;
    int chans = 0;
    int flags = 0;
    int ctype = 0;
    int origres = 0;  ///< Bits of a stored sample; 0 where the format has no such number.
    int sample = 0;   ///< The handle of the sample that the channel plays, if it plays one.
    std::string filename;
};

/// How a channel's loudness depends on where it is and which way it points.
struct Attributes3D {
    static constexpr int kFullCircle = 360;

    int mode3d = kMode3DNormal;
    float mindist = 1;         ///< Full volume up to here.
    float maxdist = 1e9f;      ///< No quieter beyond here.
    int iangle = kFullCircle;  ///< Degrees across the cone of full volume.
    int oangle = kFullCircle;  ///< Degrees across the cone outside which `outvol` holds.
    float outvol = 1;
};

/// A sample's format, and the settings with which its channels start.
struct SampleInfo : Attributes3D {
    int freq = 0;
    float volume = 1;
    float pan = 0;
    int flags = 0;
    int length = 0;  ///< Bytes.
    int max = 0;     ///< Channels at once.
    int origres = 0;
    int chans = 0;
    int mingap = 0;    ///< Milliseconds that must pass between two channels.
    int vam = 0;       ///< Only kept: there are no hardware voices to manage.
    int priority = 0;  ///< Likewise.
};

struct ChorusParameters {
    float wet_percent = 50;      ///< 0 to 100.
    float depth_percent = 20;    ///< 0 to 100: how far the delay swings.
    float feedback_percent = 0;  ///< -99 to 99.
    float frequency = 0.8f;      ///< 0 to 10 swings a second.
    int waveform = kWaveSine;
    float delay_ms = 15;       ///< 0 to 20.
    float phase_degrees = 90;  ///< -180 to 180: the right side's lead over the left.
};

}  // namespace lumora::platform::sound

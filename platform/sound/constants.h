// Every number that callers pass to the sound layer or get back from it.
#pragma once

namespace lumora::platform::sound {
inline namespace constants {

/// Why the calling thread's last call failed.
enum Error : int {
    kOk = 0,
    kErrorNoDevice = 1,        ///< The device does not exist or cannot be opened.
    kErrorNotInitialized = 2,  ///< The call needs a device that `Init` has opened.
    kErrorAlready = 3,         ///< The device is open, or the link is set, already.
    kErrorHandle = 4,          ///< The handle is not, or no longer, valid.
    kErrorArgument = 5,        ///< A value is out of range, or a flag or option is unknown.
    kErrorFileOpen = 6,        ///< The file or URL cannot be opened.
    kErrorFileFormat = 7,      ///< The content is not sound of a kind that this call reads.
    kErrorSampleFormat = 8,    ///< The rate or the channel count cannot be played.
    kErrorPosition = 9,        ///< The position lies outside the sound or cannot be reached.
    kErrorNotPlaying = 10,     ///< The call needs a playing channel.
    kErrorNotAvailable = 11,   ///< This kind of channel or source has no such thing.
    kErrorNoFreeChannel = 12,  ///< A sample's channels are all in use, or its gap has not passed.
    kErrorTimeout = 13,        ///< The server did not answer in time.
    kErrorProtocol = 14,       ///< The URL is neither http nor https.
    kErrorCallback = 15,       ///< A function of the caller's threw; the channel has ended.
    kErrorBusy = 16,           ///< A channel cannot be moved from inside its own callback.
    kErrorMemory = 17,         ///< The sound is too large to hold.
    kErrorNoEax = 18,          ///< There is no environmental audio hardware.
    kErrorNoPlugins = 19,      ///< Plug-ins cannot be loaded.
    kErrorEffectType = 20,     ///< The chorus is the only effect.
};

/// Major, minor, patch and build number, a byte each.
inline constexpr int kVersion = 0x01000000;

// Devices. Number 0 is the system's default; the devices that it lists follow from 1.
inline constexpr int kDefaultDevice = -1;  ///< Stands for number 0.
inline constexpr int kDeviceEnabled = 1;
inline constexpr int kDeviceIsDefault = 2;
inline constexpr int kDeviceIsOpen = 4;

// Limits, in frames a second.
inline constexpr int kMinRate = 1000;
inline constexpr int kMaxRate = 384000;
inline constexpr int kMaxDeviceRate = 192000;

// Options of `GetConfig` and `SetConfig`, in milliseconds.
inline constexpr int kConfigBuffer = 0;  ///< How far ahead to decode: 100 to 5000, at first 500.
inline constexpr int kConfigNetTimeout = 1;  ///< How long a server may be silent: at first 5000.

// Flags of channels and samples. Only the loop flag can be changed later.
inline constexpr int kFlagLoop = 0x4;
inline constexpr int kFlagMusicRamps = 0x400;      ///< Smooths the volume steps of a module.
inline constexpr int kFlagMusicPrescan = 0x20000;  ///< Asks for the length, which is always known.

/// What a channel is doing.
enum ChannelState : int {
    kStopped = 0,
    kPlaying = 1,
    kStalled = 2,  ///< Playing, but waiting for its source.
    kPaused = 3,
};

/// Where a channel's sound comes from.
enum ChannelType : int {
    kTypeSample = 1,
    kTypeRecording = 2,
    kTypeFunction = 3,
    kTypeWav = 4,
    kTypeFlac = 5,
    kTypeOgg = 6,
    kTypeMp3 = 7,
    kTypeModule = 8,
};

// Modes of lengths and positions.
inline constexpr int kPositionBytes = 0;  ///< Of 16-bit frames at the source's rate and channels.
inline constexpr int kPositionOrder = 1;  ///< Modules: order in bits 0-15, row in bits 16-31.

// Modes of `GetFilePosition`, all in bytes of the encoded file.
inline constexpr int kFileCurrent = 0;
inline constexpr int kFileAvailable = 1;  ///< How much has been downloaded.
inline constexpr int kFileSize = 2;

// How a caller's stream is read. The two act alike, since every channel is decoded ahead.
inline constexpr int kReadDirect = 0;
inline constexpr int kReadBuffered = 1;

/// A stream function adds this to the count of its last bytes.
inline constexpr int kStreamEnd = static_cast<int>(0x80000000);

// Requests of `GetData`. A plain count asks for that many bytes of 16-bit samples. A spectrum of
// N points is N / 2 floats, bin k at k * rate / N, in which a full-scale sine reads 1.
inline constexpr int kDataAvailable = 0;       ///< Only tells how many bytes there are.
inline constexpr int kDataFloat = 0x40000000;  ///< With a count: float samples.
inline constexpr int kDataFft256 = static_cast<int>(0x80000000);
inline constexpr int kDataFft512 = kDataFft256 + 1;
inline constexpr int kDataFft1024 = kDataFft256 + 2;
inline constexpr int kDataFft2048 = kDataFft256 + 3;
inline constexpr int kDataFft4096 = kDataFft256 + 4;
inline constexpr int kDataFft8192 = kDataFft256 + 5;
inline constexpr int kDataFftNoWindow = 0x20;  ///< With a spectrum: leave out the Hann window.

/// The level of a full-scale sample.
inline constexpr int kFullLevel = 32768;

// Attributes of a channel.
inline constexpr int kAnyAttribute = 0;        ///< For `IsSliding`.
inline constexpr int kAttributeFrequency = 1;  ///< Frames a second; 0 restores the source's own.
inline constexpr int kAttributeVolume = 2;     ///< 0 to 1.
inline constexpr int kAttributePan = 3;        ///< -1 (left) to 1 (right).

// Types of syncs.
inline constexpr int kSyncPosition = 0;  ///< The byte position in the parameter has been heard.
inline constexpr int kSyncEnd = 1;       ///< The end has been heard, also that of each loop.

// Types of tags.
inline constexpr int kTagId3 = 0;       ///< The 128-byte ID3v1 block.
inline constexpr int kTagComments = 2;  ///< The "KEY=value" comments of Ogg and FLAC.
inline constexpr int kTagMeta = 5;      ///< A broadcast's title; no source here carries one.
inline constexpr int kTagVendor = 9;    ///< The encoder of an Ogg or FLAC file.
inline constexpr int kTagLyrics3 = 10;  ///< Lyrics; no source here carries them.
inline constexpr int kTagMusicName = 0x10000;
inline constexpr int kTagMusicMessage = 0x10001;

// 3D modes. The listener stands at the origin and looks along z, with x to the right.
inline constexpr int kMode3DNormal = 0;
inline constexpr int kMode3DOff = 1;

// Effects.
inline constexpr int kEffectChorus = 0;
inline constexpr int kWaveTriangle = 0;
inline constexpr int kWaveSine = 1;

// Recording. A device has the one input 0, which is also its master input.
inline constexpr int kMasterInput = -1;
inline constexpr int kInputOff = 1;
inline constexpr int kInputOn = 2;
inline constexpr int kFormatMono16 = 1;
inline constexpr int kFormatStereo16 = 2;

}  // namespace constants
}  // namespace lumora::platform::sound

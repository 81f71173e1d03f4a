#include "app/player/music_player.h"

#include <iostream>
#include <stdexcept>

#include "audio/audio.h"

namespace kelvane {
namespace {

using namespace lumora::audio;

constexpr int kDeviceRate = 44100;
constexpr int kModuleFlags = kFlagLoop | kFlagMusicRamps | kFlagMusicPrescan;
constexpr int kSpectrumRequest = kDataFft4096 | kDataFloat | kDataFftNoWindow;
constexpr int kFailed = -1;

constexpr float kTenth = 0.1F;
constexpr float kJumpIntoTenth = 0.25F;
constexpr int kStepsPerTenth = 50;

/// `what` failed, and on a second line why.
std::runtime_error Failure(const std::string& what, int error) {
    return std::runtime_error(what + '\n' + std::string(ErrorText(error)));
}

std::shared_ptr<TBassChannel> OpenMusic(const std::string& path) {
    if (auto stream = TBassStream::StreamCreateFile(path)) return stream;
    const int stream_error = TBass::ErrorGetCode();
    if (auto module = TBassMusic::MusicFileLoad(path, 0, 0, kModuleFlags)) return module;
    throw Failure("Can't open the music file " + path, stream_error);
}

std::int64_t BytesPerTenth(TBassChannel& channel) {
    return static_cast<std::int64_t>(static_cast<float>(channel.GetLength()) * kTenth);
}

}  // namespace

MusicPlayer::Device::Device() {
    if (TBass::Init(kDefaultDevice, kDeviceRate)) return;
    const int error = TBass::ErrorGetCode();
    throw Failure("Can't initialize device : " + std::to_string(error), error);
}

MusicPlayer::Device::~Device() { TBass::Free(); }

MusicPlayer::MusicPlayer(const std::string& path)
    : channel_(OpenMusic(path)), bytes_per_tenth_(BytesPerTenth(*channel_)) {
    if (!channel_->Play()) std::cerr << "can't play... : " << TBass::ErrorGetCode() << '\n';
}

void MusicPlayer::Seek(int steps) {
    channel_->SetPosition(channel_->GetPosition() + steps * (bytes_per_tenth_ / kStepsPerTenth));
    channel_->Play();
}

void MusicPlayer::JumpToTenth(int tenth) {
    const float tenths = static_cast<float>(tenth) + kJumpIntoTenth;
    channel_->SetPosition(static_cast<std::int64_t>(tenths * static_cast<float>(bytes_per_tenth_)));
}

Spectrum MusicPlayer::ReadSpectrum() {
    if (channel_->GetData(magnitudes_.data(), kSpectrumRequest) == kFailed) magnitudes_.fill(0);
    return magnitudes_;
}

StereoLevels MusicPlayer::ReadLevels() {
    StereoLevels levels;
    return channel_->GetLevel(levels.left, levels.right) == kFailed ? StereoLevels{} : levels;
}

}  // namespace kelvane

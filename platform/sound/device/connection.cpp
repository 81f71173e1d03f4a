#include "platform/sound/device/connection.h"

#include <SDL.h>

#include <mutex>
#include <utility>

namespace lumora::platform::sound {
namespace {

/// SDL leaves it to its callers to keep two threads from setting up at once.
constinit std::mutex setup_mutex;

/// Null if there is no such device. Needs `setup_mutex`.
const char* ListedName(Direction direction, int number) {
    const int capture = direction == Direction::kCapture;
    if (number < 1 || number > SDL_GetNumAudioDevices(capture)) return nullptr;
    return SDL_GetAudioDeviceName(number - 1, capture);
}

void PassBlock(void* function, Uint8* bytes, int length) {
    (*static_cast<Connection::BlockFunction*>(function))(
        {reinterpret_cast<int16_t*>(bytes), length / sizeof(int16_t)});
}

}  // namespace

Result<DeviceInfo> DescribeDevice(Direction direction, int number) {
    const Driver driver;
    if (!driver.loaded()) return kErrorNoDevice;
    const std::lock_guard lock(setup_mutex);
    const char* driver_name = SDL_GetCurrentAudioDriver();
    if (number == 0) return DeviceInfo{"Default", driver_name, kDeviceEnabled | kDeviceIsDefault};
    const char* name = ListedName(direction, number);
    if (!name) return kErrorNoDevice;
    return DeviceInfo{name, driver_name, kDeviceEnabled};
}

Driver::Driver() {
    const std::lock_guard lock(setup_mutex);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C stays the program's business.
    loaded_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

Driver::~Driver() {
    const std::lock_guard lock(setup_mutex);
    if (loaded_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Connection> Connection::Open(Direction direction, int number, Format format,
                                             BlockFunction function) {
    auto connection = std::make_unique<Connection>();
    if (!connection->driver_.loaded()) return nullptr;
    connection->function_ = std::move(function);

    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = kBlockFrames;
    wanted.callback = PassBlock;
    wanted.userdata = &connection->function_;

    const std::lock_guard lock(setup_mutex);
    const char* name = ListedName(direction, number);
    if (number != 0 && !name) return nullptr;
    SDL_AudioSpec obtained{};
    connection->id_ = SDL_OpenAudioDevice(name, direction == Direction::kCapture, &wanted,
                                          &obtained, /*allowed_changes=*/0);
    if (connection->id_ == 0) return nullptr;
    return connection;
}

Connection::~Connection() {
    const std::lock_guard lock(setup_mutex);
    if (id_ != 0) SDL_CloseAudioDevice(id_);
}

void Connection::Start() { SDL_PauseAudioDevice(id_, 0); }

}  // namespace lumora::platform::sound

// The only code that talks to the sound hardware.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/sound/pcm.h"
#include "platform/sound/records.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

enum class Direction { kPlay, kCapture };

/// Device 0 is the system's default; those that it lists follow.
Result<DeviceInfo> DescribeDevice(Direction direction, int number);

/// Keeps the system's sound driver loaded.
class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

/// An open device, with a thread that passes `kBlockFrames` 16-bit frames at a time.
class Connection {
public:
    using BlockFunction = std::function<void(std::span<int16_t> block)>;

    /// Null if the device cannot be opened. The hardware's own format is converted from or to.
    static std::unique_ptr<Connection> Open(Direction direction, int number, Format format,
                                            BlockFunction function);

    /// Waits for the block that is under way.
    ~Connection();

    void Start();

private:
    Driver driver_;
    BlockFunction function_;
    uint32_t id_ = 0;
};

}  // namespace lumora::platform::sound

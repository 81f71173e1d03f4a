#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/sound/device/connection.h"
#include "platform/sound/records.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// The open outputs or the open inputs, and which of them is current. The choice holds for all
/// threads.
template <typename Device>
class DeviceSet {
public:
    /// Opens the device and makes it the current one.
    template <typename... Arguments>
    Error Open(int number, Arguments... arguments) {
        number = Resolve(number);
        const std::lock_guard lock(mutex_);
        if (handles_.contains(number)) return kErrorAlready;
        auto device = Device::Open(number, arguments...);
        if (!device) return device.error();
        current_ = number;
        return Resources::Instance().Add(*device, handles_[number]);
    }

    /// Closes the current device and frees all that was made on it. Another open device, if there
    /// is one, becomes current.
    Error Close() {
        std::unique_lock lock(mutex_);
        const auto entry = handles_.extract(current_);
        if (!entry) return kErrorNotInitialized;
        if (!handles_.empty()) current_ = handles_.begin()->first;
        lock.unlock();
        return Resources::Instance().Free(entry.mapped());
    }

    Error Select(int number) {
        number = Resolve(number);
        const std::lock_guard lock(mutex_);
        if (!handles_.contains(number)) return kErrorNotInitialized;
        current_ = number;
        return kOk;
    }

    Result<std::shared_ptr<Device>> Current() {
        const std::lock_guard lock(mutex_);
        const auto entry = handles_.find(current_);
        if (entry == handles_.end()) return kErrorNotInitialized;
        return Resources::Instance().Find<Device>(entry->second);
    }

    Result<DeviceInfo> Describe(int number) {
        number = Resolve(number);
        auto info = DescribeDevice(Device::kDirection, number);
        const std::lock_guard lock(mutex_);
        if (info && handles_.contains(number)) info->flags |= kDeviceIsOpen;
        return info;
    }

private:
    static int Resolve(int number) { return number == kDefaultDevice ? 0 : number; }

    std::mutex mutex_;
    std::map<int, int> handles_;  // By device number.
    int current_ = 0;
};

}  // namespace lumora::platform::sound

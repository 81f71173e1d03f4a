#include "platform/sound/resources.h"

#include <chrono>
#include <utility>

namespace lumora::platform::sound {
namespace {

constexpr std::chrono::milliseconds kServicePeriod{10};

}  // namespace

Resources& Resources::Instance() {
    static Resources instance;
    return instance;
}

Resources::~Resources() {
    while (const auto resource = After(0)) Free(resource->handle());
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    changed_.notify_one();
    if (service_thread_.get_id() == std::this_thread::get_id()) {
        service_thread_.detach();  // A callback is ending the process.
    } else if (service_thread_.joinable()) {
        service_thread_.join();
    }
}

Error Resources::Add(const std::shared_ptr<Resource>& resource, int& handle) {
    const std::lock_guard lock(mutex_);
    if (resource->owner() != 0 && !resources_.contains(resource->owner())) return kErrorHandle;
    handle = resource->handle_ = ++last_handle_;
    resources_.emplace(handle, resource);
    if (!service_thread_.joinable()) {
        service_thread_ = std::thread([this] {
            while (WaitForNextRound()) ForEach<Resource>([](Resource& each) { each.Service(); });
        });
    }
    changed_.notify_one();
    return kOk;
}

Error Resources::Free(int handle) {
    auto freed = TakeWithDependents(handle);
    if (freed.empty()) return kErrorHandle;
    for (; !freed.empty(); freed.pop_back()) freed.back()->Close();
    return kOk;
}

std::shared_ptr<Resource> Resources::FindAny(int handle) {
    const std::lock_guard lock(mutex_);
    const auto found = resources_.find(handle);
    return found == resources_.end() ? nullptr : found->second;
}

std::shared_ptr<Resource> Resources::After(int handle) {
    const std::lock_guard lock(mutex_);
    const auto next = resources_.upper_bound(handle);
    return next == resources_.end() ? nullptr : next->second;
}

// An owner is older than what it owns, so one pass in the order of the handles finds them all.
std::vector<std::shared_ptr<Resource>> Resources::TakeWithDependents(int handle) {
    const std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Resource>> taken;
    for (auto entry = resources_.find(handle); entry != resources_.end();) {
        const int owner = entry->second->owner();
        if (entry->first == handle || (owner != 0 && !resources_.contains(owner))) {
            taken.push_back(std::move(entry->second));
            entry = resources_.erase(entry);
        } else {
            ++entry;
        }
    }
    return taken;
}

bool Resources::WaitForNextRound() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kServicePeriod, [this] { return quitting_; });
    changed_.wait(lock, [this] { return quitting_ || !resources_.empty(); });
    return !quitting_;
}

}  // namespace lumora::platform::sound

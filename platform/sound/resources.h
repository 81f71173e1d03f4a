#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// Anything that is addressed by a handle: a device, a channel, a sample or an effect.
class Resource {
public:
    /// The resource is freed together with the one whose handle is `owner` (0 for none).
    explicit Resource(int owner) : owner_(owner) {}
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    int handle() const { return handle_; }
    int owner() const { return owner_; }

    /// Background work, done every few milliseconds on the service thread.
    virtual void Service() {}

    /// Called once, when the handle is freed. A call that is under way on another thread keeps the
    /// object itself alive a little longer.
    virtual void Close() {}

private:
    friend class Resources;

    int handle_ = 0;
    const int owner_;
};

/// Owns every resource from its creation until it is freed, and runs the service thread.
/// No handle is ever used twice. Whatever is left at the end of the process is freed then.
class Resources {
public:
    static Resources& Instance();
    ~Resources();

    /// Stores the new handle in `handle` before any callback of the resource can run.
    /// Fails if the owner has been freed meanwhile.
    Error Add(const std::shared_ptr<Resource>& resource, int& handle);

    /// Allocates nothing.
    template <typename T>
    Result<std::shared_ptr<T>> Find(int handle) {
        const std::shared_ptr<Resource> resource = FindAny(handle);
        if (!resource) return kErrorHandle;
        if (auto found = std::dynamic_pointer_cast<T>(resource)) return found;
        return kErrorNotAvailable;
    }

    template <typename T, typename Visitor>
    void ForEach(Visitor visit) {
        for (auto resource = After(0); resource; resource = After(resource->handle())) {
            if (auto* wanted = dynamic_cast<T*>(resource.get())) visit(*wanted);
        }
    }

    /// Frees the resource and all that it owns. May be called from a callback.
    Error Free(int handle);

private:
    Resources() = default;

    std::shared_ptr<Resource> FindAny(int handle);
    std::shared_ptr<Resource> After(int handle);
    std::vector<std::shared_ptr<Resource>> TakeWithDependents(int handle);
    bool WaitForNextRound();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, std::shared_ptr<Resource>> resources_;
    int last_handle_ = 0;
    bool quitting_ = false;
    std::thread service_thread_;
};

}  // namespace lumora::platform::sound

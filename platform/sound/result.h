#pragma once

#include <concepts>
#include <utility>

#include "platform/sound/constants.h"

namespace lumora::platform::sound {

/// A value, or the reason why there is none. Failing allocates nothing.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(Error error) : error_(error) {}

    template <std::convertible_to<T> Value>
    Result(Value value) : value_(std::move(value)) {}

    explicit operator bool() const { return error_ == kOk; }
    Error error() const { return error_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_{};
    Error error_ = kOk;
};

}  // namespace lumora::platform::sound

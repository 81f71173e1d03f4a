// How the binding calls the sound layer: it finds the object behind a handle, and turns the outcome
// into a plain result and the calling thread's error code. Not for programs.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "audio/vocabulary.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::audio {

inline thread_local Error last_error = kOk;

/// Notes the error code, and gives 1 for success or 0.
inline int Report(Error error) {
    last_error = error;
    return error == kOk;
}

/// Notes the error code, and gives the value or `failed`.
template <typename T>
T Report(sound::Result<T> result, std::type_identity_t<T> failed) {
    return Report(result.error()) ? std::move(*result) : std::move(failed);
}

template <typename T>
sound::Result<std::shared_ptr<T>> Find(int handle) {
    return sound::Resources::Instance().Find<T>(handle);
}

/// Runs an action on the object that was found. The action returns an `Error`, or nothing.
template <typename T, typename Action>
int Do(sound::Result<std::shared_ptr<T>> object, Action action) {
    if (!object) return Report(object.error());
    if constexpr (std::is_void_v<decltype(action(**object))>) {
        action(**object);
        return Report(kOk);
    } else {
        return Report(action(**object));
    }
}

/// Asks the object that was found. The question returns a value, or a `Result` of one.
template <typename T, typename Value, typename Question>
Value Ask(sound::Result<std::shared_ptr<T>> object, Value failed, Question question) {
    if (!object) return Report<Value>(object.error(), std::move(failed));
    return Report<Value>(question(**object), std::move(failed));
}

/// Frees the handle if it belongs to a `T`.
template <typename T>
int FreeHandle(int handle) {
    return Do(Find<T>(handle), [&](T&) { return sound::Resources::Instance().Free(handle); });
}

/// A new information object with the record, or null.
template <typename Info>
std::shared_ptr<Info> WrapRecord(sound::Result<typename Info::Record> record) {
    if (!Report(record.error())) return nullptr;
    return Info::_create(std::make_unique<typename Info::Record>(std::move(*record)));
}

/// A new information object about the object that was found, or null.
template <typename Info, typename T>
std::shared_ptr<Info> AskInfo(sound::Result<std::shared_ptr<T>> object) {
    if (!object) return WrapRecord<Info>(object.error());
    return WrapRecord<Info>((*object)->Info());
}

/// A new `Wrapper` around the handle, or null for 0.
template <typename Wrapper>
std::shared_ptr<Wrapper> Wrap(int handle) {
    if (handle == 0) return nullptr;
    auto wrapper = std::make_shared<Wrapper>();
    wrapper->handle = handle;
    return wrapper;
}

}  // namespace lumora::audio

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sound/decode/byte_source.h"

namespace lumora::platform::sound {

/// Receives the downloaded bytes in order, on the service thread.
using DownloadFunction = std::function<void(void* buffer, int length)>;

/// Starts to fetch an http or https URL from byte `offset` on into a temporary file, on a thread of
/// its own. Returns once the first bytes are there. Certificates are checked. A transfer that
/// breaks off or falls silent counts as the end of the file. `function` may be empty.
OpenedBytes OpenUrlBytes(const std::string& url, int64_t offset, DownloadFunction function);

}  // namespace lumora::platform::sound

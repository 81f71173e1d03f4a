#include "engine/commands/binding/life_log.h"

#include <string>

#include "platform/io/debug_log.h"

namespace lumora {

void LifeLog::Write(const char* event) const {
    platform::DebugLog(std::string(indent_) + event + type_);
}

}  // namespace lumora

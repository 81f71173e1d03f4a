#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "platform/io/debug_log.h"

namespace lumora {

/// Writes a line to the debug log for each of the files that does not exist.
inline void LogMissingShaderFiles(std::initializer_list<std::string> files) {
    for (const std::string& file : files) {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored))
            platform::DebugLog(" Invalid shader file: " + file);
    }
}

}  // namespace lumora

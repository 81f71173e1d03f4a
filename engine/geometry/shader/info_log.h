#pragma once

#include <algorithm>
#include <string>

#include "engine/core/gl/gl.h"

namespace lumora::engine {

/// The driver's log of a stage or a program, read with the matching pair of GL functions.
inline std::string InfoLog(GLuint name, PFNGLGETSHADERIVPROC get_value,
                           PFNGLGETSHADERINFOLOGPROC get_log) {
    GLint capacity = 0;
    get_value(name, GL_INFO_LOG_LENGTH, &capacity);
    std::string log(std::max(capacity, 1), '\0');
    GLsizei length = 0;
    get_log(name, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(length);
    return log.empty() ? "the driver gives no reason" : log;
}

/// One entry of a shader's failure log.
inline std::string FailureLine(const std::string& origin, const std::string& reason) {
    return origin + ": " + reason + (reason.ends_with('\n') ? "" : "\n");
}

}  // namespace lumora::engine

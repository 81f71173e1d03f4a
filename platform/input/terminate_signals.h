#pragma once

// Private to the window library.

namespace lumora::platform {

/// While any of these lives, SIGINT and SIGTERM count as the request to terminate. They also
/// dismiss an open file requester or message box, so that the program gets to see the request.
class TerminateSignals {
public:
    TerminateSignals();
    ~TerminateSignals();
    TerminateSignals(const TerminateSignals&) = delete;
    TerminateSignals& operator=(const TerminateSignals&) = delete;
};

}  // namespace lumora::platform

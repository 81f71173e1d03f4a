#pragma once

namespace lumora {

/// While one is not 0, wrappers and value types write their birth or death to the debug log.
struct LifeLogSwitches {
    static inline int Log_New = 0;
    static inline int Log_Del = 0;
};

/// A member that writes the lines " New TMesh" and " Del TMesh" of the type that holds it.
class LifeLog : LifeLogSwitches {
public:
    explicit LifeLog(const char* type, const char* indent = " ") : type_(type), indent_(indent) {
        if (Log_New) Write("New ");
    }
    LifeLog(const LifeLog& other) : LifeLog(other.type_, other.indent_) {}
    LifeLog& operator=(const LifeLog&) = default;
    ~LifeLog() {
        if (Log_Del) Write("Del ");
    }

private:
    void Write(const char* event) const;

    const char* type_;
    const char* indent_;
};

}  // namespace lumora

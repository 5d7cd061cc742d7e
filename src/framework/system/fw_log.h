#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace tide {

/// A quiet log that keeps its last line for a debugger or a test. What somebody must mend belongs in Problems.
class FwTagLog {
public:
    explicit FwTagLog(std::string tag) : _tag(std::move(tag)) {}

    void Log(std::string_view message) { _line.assign(_tag).append(" ").append(message); }
    template <class... Args>
    void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    const std::string& getLastLine() const { return _line; }

private:
    std::string _tag;
    std::string _line;
};

}  // namespace tide

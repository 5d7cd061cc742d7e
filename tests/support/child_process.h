#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tide {

/// One of the built programs, run beside the tests, with its standard output read line by line and its standard input
/// written to. It is killed, if it still runs, when this goes.
class ChildProcess {
public:
    /// A program of the build, such as "tidecast-drive", found beside the running tests.
    static std::filesystem::path program(const std::string& name);

    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool isStarted() const { return _process > 0; }

    /// The next line, without its end; nothing once the output has ended or `patience` has passed.
    std::optional<std::string> readLine(std::chrono::milliseconds patience = std::chrono::seconds(60));
    /// Every line up to the end of the output, however long the program takes between two of them.
    std::vector<std::string> readAll();
    void write(const std::string& text);
    void closeInput();

    void signal(int number);
    /// The exit status; -1 when a signal ended it.
    int wait();

private:
    pid_t _process = -1;
    int _output = -1;
    int _input = -1;
    std::string _pending;
    std::optional<int> _status;
};

}  // namespace tide

/*
 * Runs a program with pipes on its standard input and output, so that a test can talk to it. The
 * constructor starts the child and keeps the parent's two pipe ends. readLine gathers bytes in
 * _pending and cuts them at newlines, leaving what follows for the next call. wait stores the
 * result in _status, which signal and the destructor check before they use the process number.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace tide {

std::filesystem::path ChildProcess::program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    int output[2];
    int input[2];
    // The close-on-exec flag keeps these ends out of the child; the copies that the file actions
    // make by dup2 stay open there. Were the child to inherit the write end of its own input,
    // closeInput would not let it see the end.
    if (::pipe2(output, O_CLOEXEC) != 0)
        return;
    if (::pipe2(input, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must be complete by now and outlive
    // the spawn.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&_process, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        _process = -1;
    posix_spawn_file_actions_destroy(&actions);

    ::close(output[1]);
    ::close(input[0]);
    // Kept after a failed spawn too: with the other ends closed, readLine then meets the end of
    // the output at once.
    _output = output[0];
    _input = input[1];
    // A child that dies while we write to it must not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    if (_process > 0 && !_status) {
        ::kill(_process, SIGKILL);
        wait();
    }
    for (const int descriptor : {_output, _input}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        // Lines already held are served before the deadline is looked at: a block with three lines
        // answers three calls.
        if (const size_t end = _pending.find('\n'); end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        // The deadline is fixed at entry, so a line that arrives in pieces does not extend the
        // wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{_output, POLLIN, 0};
        if (_output < 0 || left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char block[4096];
        const ssize_t count = ::read(_output, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        // A last line without a newline is handed out once; the next call finds _pending empty and
        // returns nothing.
        if (count <= 0) {
            if (_pending.empty())
                return std::nullopt;
            return std::exchange(_pending, {});
        }
        _pending.append(block, static_cast<size_t>(count));
    }
}

std::vector<std::string> ChildProcess::readAll() {
    std::vector<std::string> lines;
    // A loaded machine may take minutes over a whole play; ctest's own limit is the one that counts.
    constexpr auto Patience = std::chrono::minutes(20);
    while (std::optional<std::string> line = readLine(Patience))
        lines.push_back(std::move(*line));
    return lines;
}

void ChildProcess::write(const std::string& text) {
    // A pipe may take only part of the text, so the rest is offered again; an interrupted call
    // counts as zero bytes.
    for (size_t written = 0; _input >= 0 && written < text.size();) {
        const ssize_t count = ::write(_input, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR)
            return;
        written += count > 0 ? static_cast<size_t>(count) : 0;
    }
}

void ChildProcess::closeInput() {
    if (_input >= 0)
        ::close(std::exchange(_input, -1));
}

void ChildProcess::signal(int number) {
    if (_process > 0 && !_status)
        ::kill(_process, number);
}

int ChildProcess::wait() {
    // The child can be reaped only once, so later calls answer from the stored status.
    if (_status || _process <= 0)
        return _status.value_or(-1);
    int status = 0;
    while (::waitpid(_process, &status, 0) < 0 && errno == EINTR) {
    }
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return *_status;
}

}  // namespace tide

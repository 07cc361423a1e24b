/*
 * Starts a program with posix_spawn and talks to it over three pipes, whose parent ends are kept
 * in in_, out_ and err_. A positive pid_ stands for a child not yet reaped; once Wait has reaped
 * it, pid_ is -1 and both Signal and the destructor's kill do nothing. Stdout arrives in chunks in
 * pending_, and ReadLine cuts one line at a time from there. Stderr blocks until end of file, so
 * it is called after the child has ended.
 */
#include "platform_server/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace servertest {

namespace {

// Resetting to -1 makes a second call harmless; otherwise it could close an unrelated file that
// had been given the same number.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    // O_CLOEXEC keeps the parent's ends out of the child. If the child held the write end of its
    // own stdin, CloseStdin would never give it an end of file. The dup2 copies made below do not
    // carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> all = args;
    all.insert(all.begin(), program);
    std::vector<char*> argv;
    // These pointers refer into the strings of all, which must stay alive and unchanged until
    // posix_spawn has returned.
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The child's ends are closed here by now, so reads from out_ and err_ can reach end of file
    // once the child is gone.
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Close(in_);
    Close(out_);
    Close(err_);
}

void ChildProcess::WriteStdin(const std::string& text) {
    if (in_ >= 0 && ::write(in_, text.data(), text.size()) < 0) Close(in_);
}

void ChildProcess::CloseStdin() { Close(in_); }

std::optional<std::string> ChildProcess::ReadLine(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // One read may bring several lines: after "a\nb\n" the first call returns "a", and the next
    // finds "b" without polling.
    while (pending_.find('\n') == std::string::npos) {
        // Taken anew on each pass, so output that trickles in without a newline cannot stretch the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{out_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[512];
        const ssize_t size = ::read(out_, buffer, sizeof buffer);
        if (size <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(size));
    }
    const size_t end = pending_.find('\n');
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

int ChildProcess::Wait(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (pid_ > 0) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A reaped pid may be reused by the system, so it must not be signalled again.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ChildProcess::Stderr() {
    std::string all;
    char buffer[4096];
    ssize_t size = 0;
    while (err_ >= 0 && (size = ::read(err_, buffer, sizeof buffer)) > 0)
        all.append(buffer, static_cast<size_t>(size));
    return all;
}

}  // namespace servertest

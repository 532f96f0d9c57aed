/*
 * Starts a program with its standard input and output on one socket and its standard error in a
 * file of a temporary folder. Lines are written and read through the parent's end, and bytes read
 * beyond a line are kept for the next call. The process id is the shared state: it is zero once
 * the end has been waited for, and signals and the destructor then do nothing.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace tallowby {

namespace {

constexpr int kGiveUpMillis = 120'000;
constexpr int kSignalExitBase = 128;

std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
    for (const std::string& change : changes) {
        // "NAME=value" and a bare "NAME" both give "NAME=". The equals sign keeps PATH from also
        // removing PATHEXT, and a bare name fails the test below, so it is removed and not added
        // again.
        const std::string prefix = change.substr(0, change.find('=')) + '=';
        std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(prefix); });
        if (change.starts_with(prefix)) entries.push_back(change);
    }
    return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    // The spawn call finds the end of both lists by this null pointer.
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string ChildProcess::built(const std::string& name) {
    // Starts from the running test's own path, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    // A socket instead of two pipes: writing to a program that has died then raises no signal.
    int ends[2] = {-1, -1};
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    channel_ = FileDescriptor(ends[0]);
    // The parent must not hold on to this end: while it does, readLine gets no end of file when
    // the program dies.
    const FileDescriptor childEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both socket ends close on exec, but the copies made here do not, so the program keeps just
    // its standard streams.
    posix_spawn_file_actions_adddup2(&actions, childEnd.number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childEnd.number(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, files_.pathOf("stderr").c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // The call returns its error instead of setting errno. The temporary strings behind both
    // pointer lists live until this statement ends, which is long enough.
    const int error =
        posix_spawnp(&id_, command.front().c_str(), &actions, nullptr, pointersTo(command).data(),
                     pointersTo(changedEnvironment(environment)).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (id_ == 0) return;
    signal(SIGKILL);
    // Waiting after the kill also reaps the process, so no zombie is left.
    exitCode();
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    ::send(channel_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ChildProcess::closeInput() const {
    ::shutdown(channel_.number(), SHUT_WR);
}

std::string ChildProcess::readLine() {
    while (unread_.find('\n') == unread_.npos) {
        pollfd watched{channel_.number(), POLLIN, 0};
        char chunk[4096];
        // The two minutes start anew with each chunk. A timeout counts as zero bytes, just like
        // the end of the output, and both throw below.
        const ssize_t count =
            ::poll(&watched, 1, kGiveUpMillis) == 1 ? ::read(watched.fd, chunk, sizeof chunk) : 0;
        if (count <= 0)
            throw std::runtime_error("the program wrote no further line; its errors:\n" + errors());
        unread_.append(chunk, count);
    }
    const std::string line = unread_.substr(0, unread_.find('\n'));
    // One more than the line's length, to drop its newline too: "a\nb" returns "a" and keeps "b".
    unread_.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::signal(int number) const {
    // An id of zero would send the signal to the whole process group of the tests.
    if (id_ != 0) ::kill(id_, number);
}

int ChildProcess::exitCode() {
    if (id_ == 0) throw std::logic_error("the program's end was already waited for");
    int status = 0;
    ::waitpid(std::exchange(id_, 0), &status, 0);
    // A program that returned 3 gives 3; one killed by SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

}  // namespace tallowby

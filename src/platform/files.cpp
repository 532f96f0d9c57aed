/*
 * Reads, replaces and appends to whole files through POSIX calls, and works out where user data
 * lives. FileDescriptor holds each open file, so it is closed even when a failure throws. Errors
 * from these calls become std::system_error through fail. writeFile also waits for the disk;
 * appendToFile returns once the kernel has taken the bytes.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tallowby {

namespace {

constexpr mode_t kFileMode = 0644;

[[noreturn]] void fail(std::string_view verb, const std::string& path) {
    // Saved first, since the formatting below may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} {}", verb, path));
}

FileDescriptor openAndWrite(const std::string& path, int mode, std::string_view content) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, kFileMode));
    if (!file) fail("write", path);
    // One write may take less than it was given: if 4 of 10 bytes go out, the next round sends the
    // other 6. An interrupted call is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) fail("write", path);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return file;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (number_ >= 0) ::close(number_);
}

std::optional<std::string> readFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) fail("read", path);

    std::string content;
    std::array<char, 16384> chunk;
    // Zero, the end of the file, stops the loop; -1 does not, so an interrupted read comes round
    // again.
    while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void writeFile(const std::string& path, std::string_view content) {
    const FileDescriptor file = openAndWrite(path, O_TRUNC, content);
    // A disk error may show up here although every write succeeded.
    if (::fdatasync(file.number()) != 0) fail("write", path);
}

void appendToFile(const std::string& path, std::string_view content) {
    openAndWrite(path, O_APPEND, content);
}

std::string userDataPath(std::string_view name) {
    // The XDG rules say to ignore a relative path.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/{}", dataHome, name);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home && home[0] ? home : ".", name);
}

}  // namespace tallowby

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tallowby {

/// Owns an open file, folder or socket.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor();

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// Nothing when the file is missing; throws when it is there but cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Returns once the content is on the disk. Throws on any failure, which may leave part of it.
void writeFile(const std::string& path, std::string_view content);
/// Throws on any failure.
void appendToFile(const std::string& path, std::string_view content);

/// The folder for this name in the user's XDG data folder. It need not exist yet.
std::string userDataPath(std::string_view name);

}  // namespace tallowby

#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace tallowby {

/// A loopback port whose side of each conversation the test speaks by hand. Left alone, it is a
/// server that takes connections and never answers.
class ScriptedPeer {
public:
    class Connection {
    public:
        explicit Connection(FileDescriptor socket) : socket_(std::move(socket)) {}

        /// What has arrived, once anything has; empty when the other side has closed.
        std::string receive() const;
        /// Sends as much as fits without blocking, and gives back the rest.
        std::string_view send(std::string_view bytes) const;
        void answerHttp(int status, std::string_view body, std::string_view headers = {}) const;

    private:
        FileDescriptor socket_;
    };

    ScriptedPeer();

    /// HOST:PORT.
    const std::string& address() const { return address_; }
    std::string url(std::string_view path = "/") const { return "http://" + address_ + std::string(path); }

    /// The oldest connection not yet taken. Throws when none comes.
    Connection accept() const;
    /// For a peer that takes its connections itself.
    const FileDescriptor& listener() const { return listener_; }

private:
    FileDescriptor listener_;
    std::string address_;
};

}  // namespace tallowby

#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace tallowby {

/// Small steps for test tools that stand between a game and a server on loopback, and never block.

/// A connected socket to that loopback port, which may turn out to have closed.
FileDescriptor connectToLoopback(std::uint16_t port);
/// Sets the socket to send small messages at once.
FileDescriptor withoutDelay(int socket);
/// Adds what has arrived. False once the other side has closed.
bool receiveSome(const FileDescriptor& socket, std::string& bytes);
/// Takes as much as fits off the front.
void sendSome(const FileDescriptor& socket, std::string& bytes);
std::string takeFront(std::string& bytes, std::size_t count);
/// The size of the HTTP request or reply at the front, head and body; 0 while it is incomplete.
std::size_t httpMessageSize(const std::string& bytes);

}  // namespace tallowby

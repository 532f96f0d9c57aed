#include "multiplayer/client/relay_connection.h"

#include <utility>

#include "backend/vexmoor_constants.h"
#include "engine/app.h"
#include "platform/web_socket/web_socket.h"

namespace tallowby {

void RelayConnection::Connect() {
    logDebug("connect    socket");
    if (WS) WS->close();
    WS = platform().webSockets().open(VexmoorConstants::SOCKET_STRING_URL());
    isSocketConnet_ = true;
    isSocketCloseCall_ = false;
}

void RelayConnection::DisConnect() {
    isSocketConnet_ = false;
    logDebug("Close scoket in DisConnect Method");
    if (WS) logDebug("WebSocket state: {}", Connected() ? "Open" : "Closed");
    stopSocketThread();
}

void RelayConnection::stopSocketThread() {
    if (Connected()) noteClose("1000 closed by this side");
    if (WS) WS->close();
    WS.reset();
}

bool RelayConnection::Connected() const {
    return WS && WS->isConnected();
}

void RelayConnection::send(const std::string& text) {
    if (WS) WS->send(text);
}

std::optional<std::string> RelayConnection::takeFrame() {
    if (!WS || !WS->hasFrames()) areLastFramesReleased_ = false;
    return Connected() || areLastFramesReleased_ ? WS->takeFrame() : std::nullopt;
}

bool RelayConnection::releaseLastFrames() {
    areLastFramesReleased_ = WS && !Connected() && WS->hasFrames();
    return areLastFramesReleased_;
}

void RelayConnection::takeUpEvents() {
    if (!WS) return;
    for (const SocketEvent& event : WS->takeEvents()) {
        switch (event.kind) {
            case SocketEvent::Kind::Open: logDebug("WebSocket connected!"); break;
            case SocketEvent::Kind::Close: noteClose(event.reason); break;
            case SocketEvent::Kind::Error: isSocketclose = true; break;
        }
    }
}

bool RelayConnection::takeClose() {
    return std::exchange(isSocketCloseCall_, false);
}

void RelayConnection::noteClose(std::string_view reason) {
    logDebug("WebSocket closed with reason: {}", reason);
    isSocketclose = true;
    isSocketCloseCall_ = true;
}

}  // namespace tallowby

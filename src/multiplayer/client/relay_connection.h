#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

class WebSocket;

/// The one wanted connection to the match relay, as the frame loop sees it. The socket's own thread
/// fills the receive queue, and nothing here ever waits for it.
class RelayConnection {
public:
    /// Whatever an earlier connection left in its queue goes with it.
    void Connect();
    void DisConnect();
    /// Closes the socket and makes no further attempt, though the connection stays wanted.
    void stopSocketThread();

    bool isSocketConnet() const { return isSocketConnet_; }
    bool Connected() const;

    /// Lost without a word while there is no connection.
    void send(const std::string& text);
    /// The oldest frame received. Frames wait in the queue while the socket is not open.
    std::optional<std::string> takeFrame();
    /// No open is in sight: lets the frames that came just before the close be taken all the same.
    /// False when there are none.
    bool releaseLastFrames();
    /// Notes what has happened to the socket since the last frame.
    void takeUpEvents();
    /// True once after an open socket has closed, whichever side closed it.
    bool takeClose();

    /// The socket has closed or failed, and no reconnect countdown has taken that up yet.
    bool isSocketclose = false;

private:
    void noteClose(std::string_view reason);

    std::shared_ptr<WebSocket> WS;
    bool isSocketConnet_ = false;
    bool isSocketCloseCall_ = false;
    bool areLastFramesReleased_ = false;
};

}  // namespace tallowby

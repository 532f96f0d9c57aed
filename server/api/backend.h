#pragma once

#include <string>
#include <string_view>

#include "server/api/player_calls.h"
#include "server/api/room_calls.h"
#include "server/http.h"
#include "server/local_server.h"
#include "server/matches/referee.h"
#include "server/store/database.h"

namespace tallowby::server {

/// The REST backend: finds a POST's call, checks who is asking and runs it.
class Backend {
public:
    Backend(const LocalServer::Options& options, Rooms& rooms);

    void answer(const Request& request, const Respond& respond);

private:
    void dispatch(const Request& request, const Respond& respond);
    void checkCredentials(const Fields& request) const;

    const Clock& clock_;
    int appId_;
    std::string secretKey_;
    Store store_;
    Referee referee_;
    PlayerCalls players_;
    RoomCalls rooms_;
};

}  // namespace tallowby::server

#pragma once

#include "platform/json.h"
#include "server/http.h"

namespace tallowby::server {

class Fields;
class Referee;
class Rooms;

/// The calls that steer the rooms. Each returns its reply or throws a Refusal.
class RoomCalls {
public:
    RoomCalls(Rooms& rooms, Referee& referee) : rooms_(rooms), referee_(referee) {}

    Json joinClosest(const Fields& request);
    Json joinOrCreate(const Fields& request);
    Json detailsOfClient(const Fields& request);
    Json detailsOfUser(const Fields& request);
    Json updateDetails(const Fields& request);
    /// The verdict of one of the asker's matches, refused while the match is still open.
    Json verdict(const Fields& request);
    /// Responds once the peer has been told.
    void leave(const Fields& request, Respond respond);

private:
    Rooms& rooms_;
    Referee& referee_;
};

}  // namespace tallowby::server

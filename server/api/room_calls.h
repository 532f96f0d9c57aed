#pragma once

#include "platform/json.h"
#include "server/http.h"

namespace tallowby::server {

class Fields;
class Rooms;

/// The calls that steer the rooms. Each returns its reply or throws a Refusal.
class RoomCalls {
public:
    explicit RoomCalls(Rooms& rooms) : rooms_(rooms) {}

    Json joinClosest(const Fields& request);
    Json joinOrCreate(const Fields& request);
    Json detailsOfClient(const Fields& request);
    Json detailsOfUser(const Fields& request);
    Json updateDetails(const Fields& request);
    /// Responds once the peer has been told.
    void leave(const Fields& request, Respond respond);

private:
    Rooms& rooms_;
};

}  // namespace tallowby::server

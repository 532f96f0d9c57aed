#include "platform/disk_first_http.h"

namespace tallowby {

DiskFirstHttp::DiskFirstHttp(DataFolder& folder, CurlHttpClient& wire) : folder_(folder), wire_(wire) {
    folder_.whenSaved([this] { release(); });
}

DiskFirstHttp::~DiskFirstHttp() {
    folder_.whenSaved({});
}

Pending<WebReply> DiskFirstHttp::send(const WebRequest& request) {
    Pending<WebReply> reply;
    // Those that wait are let go together with the changes, so none overtakes another.
    if (folder_.holdsUnsaved()) {
        held_.push_back({request, reply.resolver()});
    } else {
        wire_.send(request, reply.resolver());
    }
    return reply;
}

void DiskFirstHttp::release() {
    for (Held& waiting : std::exchange(held_, {})) {
        // Whoever asked has gone: the request dies with him, as one in flight would.
        if (!waiting.reply.abandoned()) wire_.send(waiting.request, std::move(waiting.reply));
    }
}

}  // namespace tallowby

#pragma once

#include <vector>

#include "platform/curl_http_client.h"
#include "platform/data_folder.h"

namespace tallowby {

/// Every request goes through here, so that none reports a change that a kill could still take
/// back. A request asked for while the data folder holds unsaved changes waits until a commit has
/// brought them to the disk, then goes in the order asked; with the disk full, that is once there is
/// room again. A frame's commit comes at its end, before the harness or the loop lets bytes move,
/// so a request waits no longer than the frame that asked for it.
class DiskFirstHttp final : public HttpClient {
public:
    DiskFirstHttp(DataFolder& folder, CurlHttpClient& wire);
    ~DiskFirstHttp() override;
    DiskFirstHttp(const DiskFirstHttp&) = delete;
    DiskFirstHttp& operator=(const DiskFirstHttp&) = delete;

    Pending<WebReply> send(const WebRequest& request) override;

    /// How many requests wait for the disk.
    std::size_t held() const { return held_.size(); }

private:
    struct Held {
        WebRequest request;
        Pending<WebReply>::Resolver reply;
    };

    void release();

    DataFolder& folder_;
    CurlHttpClient& wire_;
    std::vector<Held> held_;
};

}  // namespace tallowby

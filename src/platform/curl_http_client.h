#pragma once

#include <list>

#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/network.h"

namespace tallowby {

class CurlHttpClient final : public HttpClient, private NetworkUser {
public:
    static constexpr std::size_t kMaxReplyBytes = 8 << 20;

    CurlHttpClient(const Clock& clock, Network& network);
    ~CurlHttpClient() override;

    Pending<WebReply> send(const WebRequest& request) override;
    /// Sends it now, for a reply that someone already waits for.
    void send(const WebRequest& request, Pending<WebReply>::Resolver reply);

private:
    class Transfer;

    void poll() override;
    void settle(double patienceSeconds) override;
    void cut() override;

    void moveBytes();

    const Clock& clock_;
    Network& network_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    /// In the order sent, which is the order in which those that finish together are delivered.
    std::list<Transfer> transfers_;
};

}  // namespace tallowby

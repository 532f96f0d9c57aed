#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/endpoint.h"
#include "platform/patience.h"

namespace tallowby {

namespace {

constexpr long kMaxRedirects = 5;
/// Open the socket, see it connected, write the request.
constexpr int kStepsToSend = 3;
constexpr const char* kProtocols = "http,https";
constexpr const char* kUnreachable = "The network is unreachable";

CURLM* createMulti() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("the HTTP library does not start");
    return multi;
}

}  // namespace

class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, Pending<WebReply>::Resolver resolver)
        : multi_(multi), resolver_(std::move(resolver)) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    void start(const WebRequest& request, double now) {
        if (request.timeoutSeconds > 0) deadline_ = now + request.timeoutSeconds;
        setAddress(request.url);
        if (request.jsonBody) {
            setBody(*request.jsonBody);
        } else {
            // A body holds the secret key, so only a GET may be sent on to another address.
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
        // With some requests on kept connections and some on new ones, a later one could overtake.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling waits for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    /// The error is the code's fixed text: the detailed one can quote the address, and so a key.
    void finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return fail("The reply is too large");
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (!reply_) reply_ = WebReply{.status = static_cast<int>(status), .body = std::move(received_)};
    }

    void fail(const char* reason) {
        if (!reply_) reply_ = WebReply{.transportError = reason};
    }

    /// Whether the transfer is over.
    bool deliver(double now) {
        if (deadline_ && now >= *deadline_) finish(CURLE_OPERATION_TIMEDOUT);
        if (reply_) resolver_.resolve(std::move(*reply_));
        return reply_ || resolver_.abandoned();
    }

    bool worthWaitingFor() const { return !reply_ && !waitedFor_ && !resolver_.abandoned(); }
    void markWaitedFor() { waitedFor_ = true; }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        if (const CURLcode result = curl_easy_setopt(easy_, option, value); result != CURLE_OK)
            finish(result);
    }

    void setAddress(const std::string& url) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : kProtocols);
        if (isLoopbackHost(hostOfUrl(url))) set(CURLOPT_PROXY, "");
    }

    void setBody(const std::string& body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.data());
        headers_ = curl_slist_append(headers_, "Content-Type: application/json");
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received_;
        if (received.size() + count > kMaxReplyBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    Pending<WebReply>::Resolver resolver_;
    std::optional<double> deadline_;
    std::string received_;
    std::optional<WebReply> reply_;
    bool waitedFor_ = false;
};

CurlHttpClient::CurlHttpClient(const Clock& clock, Network& network)
    : clock_(clock),
      network_(network),
      multi_(createMulti(), [](void* multi) { curl_multi_cleanup(multi); }) {
    network_.add(*this);
}

CurlHttpClient::~CurlHttpClient() {
    network_.remove(*this);
}

Pending<WebReply> CurlHttpClient::send(const WebRequest& request) {
    Pending<WebReply> reply;
    send(request, reply.resolver());
    return reply;
}

void CurlHttpClient::send(const WebRequest& request, Pending<WebReply>::Resolver reply) {
    Transfer& transfer = transfers_.emplace_back(multi_.get(), std::move(reply));
    if (network_.switchedOff()) {
        transfer.fail(kUnreachable);
    } else {
        transfer.start(request, clock_.steadySeconds());
        // Loopback never makes a step wait, so a local server has the requests in the order made.
        for (int step = 0; step < kStepsToSend; ++step) moveBytes();
    }
}

void CurlHttpClient::poll() {
    if (transfers_.empty()) return;
    moveBytes();
    transfers_.remove_if(
        [now = clock_.steadySeconds()](Transfer& transfer) { return transfer.deliver(now); });
}

void CurlHttpClient::settle(double patienceSeconds) {
    if (transfers_.empty()) return;
    const Patience patience(patienceSeconds);
    while (std::ranges::any_of(transfers_, &Transfer::worthWaitingFor) && !patience.exhausted()) {
        curl_multi_poll(multi_.get(), nullptr, 0, patience.millisLeft(), nullptr);
        moveBytes();
    }
    // A server that stays silent must not slow down every frame until the timeout.
    std::ranges::for_each(transfers_, &Transfer::markWaitedFor);
}

void CurlHttpClient::cut() {
    for (Transfer& transfer : transfers_) transfer.fail(kUnreachable);
}

void CurlHttpClient::moveBytes() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

}  // namespace tallowby

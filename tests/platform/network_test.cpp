/*
 * Runs the platform's HTTP client, pinger and address opener against a scripted peer on loopback.
 * A request leaves when it is sent, settle waits for the network, and only poll hands replies
 * over, so the tests call them in that order, mostly through frame. Time limits follow the manual
 * clock, and a test moves it by hand instead of waiting. Failures are expected as a reply whose
 * transportFailed is true, not as an exception.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/curl_http_client.h"
#include "platform/files.h"
#include "platform/platform_fixture.h"
#include "support/scripted_peer.h"

namespace tallowby {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Networking : public PlatformTest {
protected:
    /// Longer than the test may take: waiting it out is a failure.
    static constexpr double kForever = 3600;

    Pending<WebReply> send(const WebRequest& request) { return platform->http().send(request); }

    void frame(double patienceSeconds = kForever) {
        platform->network().settle(patienceSeconds);
        platform->network().poll();
    }

    ScriptedPeer peer;
};

TEST_F(Networking, RequestsLeaveAtOnceInOrderAndRepliesArriveOnThePoll) {
    // Nothing is expected to listen on port 1, so a client that heeded the proxy variable would
    // fail both requests. The variable belongs to the whole process and is removed again right
    // after sending.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const auto post = send({peer.url("/first"), R"({"a":1})"});
    const auto get = send({peer.url("/second")});
    unsetenv("http_proxy");

    // Accepted before any settle or poll: sending alone must have made the connections.
    const auto first = peer.accept();
    const auto second = peer.accept();
    EXPECT_THAT(first.receive(), AllOf(StartsWith("POST /first"), HasSubstr("Content-Type: application/json"),
                                       EndsWith(R"({"a":1})")));
    EXPECT_THAT(second.receive(), StartsWith("GET /second"));
    first.answerHttp(500, "sorry");
    second.answerHttp(200, "page");
    // By now both transfers may be complete, but a reply becomes ready only in poll.
    platform->network().settle(kForever);
    EXPECT_FALSE(get.ready());

    platform->network().poll();
    // Status 500 is still an answer: the transfer worked, its body is kept, and only ok is false.
    EXPECT_FALSE(post.value().transportFailed());
    EXPECT_FALSE(post.value().ok());
    EXPECT_EQ(post.value().body, "sorry");
    EXPECT_TRUE(get.value().ok());
}

TEST_F(Networking, ASilentServerIsWaitedForOnceAndTimesOutOnThePlatformClock) {
    const auto reply = send({peer.url(), "{}", 15});
    // With no patience this gives up on the server at once. The later frames must not wait for it
    // again, or each would last kForever. The clock then stands at 14.9 and at 15.1 seconds, on
    // either side of the limit of 15.
    frame(0);
    clock.advance(14.9);
    frame();
    EXPECT_FALSE(reply.ready());
    clock.advance(0.2);
    frame();
    EXPECT_TRUE(reply.value().transportFailed());
}

TEST_F(Networking, DroppingTheReplyClosesTheConnection) {
    // The returned reply is not kept, so it is destroyed at the end of this statement, which
    // cancels the request.
    send({peer.url()});
    const auto connection = peer.accept();
    connection.receive();
    frame();
    // The first receive took the request; an empty result now means that the other side has
    // closed.
    EXPECT_EQ(connection.receive(), "");
}

TEST_F(Networking, OnlyWebAddressesAreFetchedAndErrorsNeverQuoteThem) {
    disk.write("secret", "text");
    const std::string file = "file://" + disk.pathOf("secret");
    // A file address, a port that refuses, a malformed host, and a web address that redirects to
    // the file. Only the last reaches the peer. The word looked for stands in the path, the query
    // or the host.
    const std::vector replies = {send({file}), send({"http://127.0.0.1:1/?key=secret"}),
                                 send({"http://bad secret"}), send({peer.url()})};
    const auto redirected = peer.accept();
    redirected.answerHttp(302, "", "Location: " + file + "\r\n");
    frame();
    for (const auto& reply : replies) {
        EXPECT_TRUE(reply.value().transportFailed());
        EXPECT_THAT(reply.value().errorText(), Not(HasSubstr("secret")));
    }
}

TEST_F(Networking, AnEndlessReplyFails) {
    const auto reply = send({peer.url()});
    const auto connection = peer.accept();
    // No length is announced, so the body would run until the connection closes.
    connection.send("HTTP/1.1 200 OK\r\n\r\n");
    const std::string chunk(1 << 16, 'a');
    for (std::size_t sent = 0; !reply.ready(); platform->network().poll()) {
        // The peer's send returns what it could not pass on, so the difference is what went out.
        // Polling in the loop header lets the client read on and give up; the assertion ends the
        // loop if it never does.
        sent += chunk.size() - connection.send(chunk).size();
        ASSERT_LT(sent, 4 * CurlHttpClient::kMaxReplyBytes);
    }
    EXPECT_THAT(reply.value().transportError, HasSubstr("too large"));
}

TEST_F(Networking, WithTheNetworkOffTransfersFailAndPingsStaySilent) {
    const auto inFlight = send({peer.url()});
    platform->network().setSwitchedOff(true);
    const auto later = send({peer.url()});
    // A ping without network gets no answer rather than a failed one, and it stays unanswered
    // after the network is back.
    const auto lost = platform->pinger().ping("127.0.0.1");
    frame();
    EXPECT_FALSE(platform->network().reachable());
    EXPECT_TRUE(inFlight.value().transportFailed());
    EXPECT_TRUE(later.value().transportFailed());

    platform->network().setSwitchedOff(false);
    const auto answered = platform->pinger().ping("127.0.0.1");
    frame();
    EXPECT_TRUE(platform->network().reachable());
    EXPECT_TRUE(answered.ready());
    EXPECT_FALSE(lost.ready());
}

TEST_F(Networking, TheDesktopIsHandedOnlyWebAndMailAddresses) {
    const Log::Scope logging(platform->log());
    // The scheme may be in capitals, and "$(b)" is handed on as it stands. The line break
    // disqualifies the last address although it begins with http.
    for (const char* url :
         {"HTTPS://a/$(b)", "mailto:a@b", "file:///etc/passwd", "--help", "/bin/sh", "http://a\n"}) {
        platform->device().openUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://a/$(b)", "mailto:a@b"));
}

TEST_F(Networking, TheDesktopsOpenerSaysWhetherItOpened) {
    // The desktop's own opener, found on the path: none, one that finds nothing to open with, one that opens.
    const std::string bin = disk.pathOf("bin");
    std::filesystem::create_directory(bin);
    const auto opener = [&](int exitCode) {
        const std::string path = bin + "/xdg-open";
        writeFile(path, fmt::format("#!/bin/sh\nexit {}\n", exitCode));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    };
    // Puts PATH back when the test ends, also when it ends early, since the variable is shared by
    // the whole process. With only this folder on the path, a real xdg-open is not found.
    struct OnlyThisPath {
        explicit OnlyThisPath(const std::string& path)
            : kept(std::getenv("PATH") ? std::getenv("PATH") : "") {
            ::setenv("PATH", path.c_str(), 1);
        }
        ~OnlyThisPath() { ::setenv("PATH", kept.c_str(), 1); }
        std::string kept;
    } const onlyBin(bin);
    platform.reset();
    // Unlike the fixture's platform, this one gets no openUrl of its own, so the opener on the
    // path is used.
    platform.emplace(clock, PlatformOptions{.dataDir = disk.path(),
                                            .settings = Settings::packaged(Assets::packaged()),
                                            .logSink = [this](LogLevel, std::string_view line) {
                                                logged.emplace_back(line);
                                            }});

    using Outcome = AddressOpening::Outcome;
    // The pair with -1 must come first: it writes no script, and a script from an earlier round
    // would still be in the folder.
    for (const auto& [exitCode, expected] :
         {std::pair{-1, Outcome::Failed}, std::pair{3, Outcome::Failed}, std::pair{0, Outcome::Opened}}) {
        if (exitCode >= 0) opener(exitCode);
        const auto opening = platform->device().openUrl("https://tallowby.example/privacy");
        opening->wait();
        EXPECT_EQ(opening->outcome(), expected) << "exit " << exitCode;
    }
}

}  // namespace
}  // namespace tallowby

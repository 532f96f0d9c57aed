/*
 * Sends a running server malformed, stalled and mutated input, and checks that it answers with an
 * error, keeps serving others and leaves stored profiles as they were. The first tests use chosen
 * requests with known answers. The last two derive theirs from sound requests and frames through a
 * Mutator with a fixed seed. In each case a profile, a second client or a peer shows whether the
 * harm spread.
 */
#include "names/name_rule.h"
#include "server/fixture.h"
#include "stress/long_run.h"
#include "support/mutator.h"

namespace tallowby {
namespace {

using BadInput = ServerTest;

TEST_F(BadInput, IsRefusedAndChangesNothing) {
    const int user = newPlayer();
    const Json before = profile(user);
    // Lays the given fields over an update that is otherwise valid, so a refusal can only be due
    // to them.
    const auto updating = [&](const Json& fields) {
        Json body = {{"userId", user}, {"xp", 5}};
        body.update(fields);
        return callText("profile/UpdateProfile", body);
    };
    // Sends a body as it stands, for those that the JSON helper could not produce.
    const auto posting = [](const std::string& body) {
        return wire::requestText("POST", "/com/haldex/api/client/profile/UpdateProfile.php", body);
    };
    const auto bodyOf = [](const std::string& request) {
        // The 4 skips the blank line that ends the headers.
        return request.substr(request.find("\r\n\r\n") + 4);
    };
    const auto reporting = [](int board, int value) {
        return callText(
            "leaderboard/UpdateAndGetLeaderboard",
            {{"leaderboardId", board}, {"userId", 4242}, {"value", value}, {"top", 20}, {"playerName", "x"}});
    };
    // A user id of 2^32 more than the real one would turn into the real one if cut to 32 bits.
    // Size has two answers: a field that is too long gives 400, a body that is too long 413, so
    // the 60,000 nested brackets still reach the parser while 100,002 bytes do not. The garbage
    // after the zero byte needs its length of 8 spelled out, or the literal would end at once.
    const std::vector<std::pair<std::string, int>> cases = {
        {updating({{"appId", 4}}), 401},
        {updating({{"secretKey", "guess"}}), 401},
        {updating({{"userId", -1}}), 400},
        {updating({{"userId", (1LL << 32) + user}}), 400},
        {updating({{"xp", "many"}}), 400},
        {updating({{"xp", UINT64_MAX}}), 400},
        {updating({{"coins", "not coded"}}), 400},
        {updating({{"isAdmin", true}}), 400},
        {updating({{"playerName", std::string(5000, 'x')}}), 400},
        {updating({{"SlotData", std::string(2'000'000, 'x')}}), 413},
        {posting(""), 400},
        {posting("[1]"), 400},
        {posting(std::string(30'000, '[') + std::string(30'000, ']')), 400},
        {posting(std::string(100'000, ' ') + "{}"), 413},
        {posting(bodyOf(updating(Json::object())) + std::string("\0garbage", 8)), 400},
        {reporting(2, 1), 400},
        {reporting(10, -1), 400},
        {callText("leaderboard/UpdateAndGetLeaderboard",
                  {{"leaderboardId", 10},
                   {"userId", user},
                   {"value", 1},
                   {"top", 20},
                   {"playerName", std::string(kMaxPlayerNameLength + 1, 'x')}}),
         400},
        {callText("profile/Unheard", {{"userId", user}}), 404},
        {wire::requestText("GET", "/../server.db"), 404},
        {wire::requestText("DELETE", "/"), 400},
        {"\x16\x03\x01 hello\r\n\r\n", 400},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.substr(0, 300));
        const wire::Reply reply = exchange(request);
        EXPECT_EQ(reply.status, status);
        // The refusal is JSON with the same Result even for an unknown path or bytes that are not
        // HTTP, so a client can read each one alike.
        EXPECT_EQ(Json::parse(reply.body)["Result"], "Error");
    }
    // Compared after all the requests together: none may have changed the player, nor have created
    // the user 4242 that the leaderboard reports name.
    EXPECT_EQ(profile(user), before);
    EXPECT_EQ(call("profile/GetProfile", {{"userId", 4242}})["Result"], "Error");
}

TEST_F(BadInput, AStalledClientHoldsUpNoOther) {
    const std::string request = wire::requestText("POST", "/util/GetCountry.php", "null");
    wire::Socket stalled(port);
    // All but the last two bytes, so the server has to wait for the rest while another client
    // asks.
    stalled.send(request.substr(0, request.size() - 2));
    EXPECT_EQ(exchange(request).status, 200);

    // The missing bytes and a whole second request arrive in one go. The server must find where
    // the first ends and answer both, in turn, on the same connection.
    stalled.send(request.substr(request.size() - 2) + request);
    EXPECT_EQ(wire::readReply(stalled).status, 200);
    EXPECT_EQ(wire::readReply(stalled).status, 200);
}

TEST_F(BadInput, MutatedRequestsNeverBreakTheServerOrTouchABystander) {
    const int bystander = newPlayer({{"playerName", "Asha"}});
    const Json before = profile(bystander);
    wire::WebSocket socket(port);
    const Json room = {{"clientId", socket.clientId()},
                       {"score", 1},
                       {"catagory", 0},
                       {"name", "room"},
                       {"closed", false},
                       {"userId", 7}};
    const std::vector<std::pair<std::string, Json>> calls = {
        {"profile/WelcomeAPI", {{"userId", -1}, {"data", {{"fb_id", "a"}, {"coins", coded(5)}}}}},
        {"profile/UpdateProfile", {{"userId", 7}, {"fb_id", "ab"}, {"xp", 1}, {"isDeviceChange", true}}},
        {"profile/DeleteProfile", {{"userId", 88}}},
        {"storage/StoreData", {{"userId", 7}, {"data", Json::array({storageItem("bats")})}}},
        {"storage/FetchDataMultiple", {{"userId", 7}, {"keys", {"batData"}}}},
        {"leaderboard/UpdateAndGetLeaderboard",
         {{"leaderboardId", 10}, {"userId", 7}, {"value", 9}, {"top", 20}, {"playerName", "x"}}},
        {"realtime/JoinClosest", room},
        {"realtime/JoinOrCreateRoom", room},
        {"realtime/FetchRoomsDetailsFromUserId", room},
        {"realtime/UpdateRoomDetails", room},
        {"realtime/LeaveRoom", room},
    };

    // The seed picks the call as well as the mutation, so the seed in a failure's trace names the
    // input that caused it.
    for (const std::uint64_t seed : seeds(1500, 30'000)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Mutator mutator(seed);
        const auto& [path, fields] = calls[seed % calls.size()];
        const std::string sound = callText(path, fields);
        // Only the body, from its first brace, is mutated. It is then wrapped in a new request, so
        // the damage reaches the code behind the HTTP layer and is not stopped by a broken header.
        const std::string body = mutator.mutate(sound.substr(sound.find('{')));
        const wire::Reply reply =
            exchange(wire::requestText("POST", "/com/haldex/api/client/" + path + ".php", body));
        // A mutated body may still be valid, so success is allowed as well as refusal. A status of
        // 500 or more, or a reply without a Result, ends the test at once.
        ASSERT_LT(reply.status, 500) << body;
        ASSERT_TRUE(Json::parse(reply.body).contains("Result")) << body;

        // Here the damage may fall anywhere, headers included: odd seeds use the whole call, even
        // ones a GET. No reply is expected of such bytes; the next round's request shows that the
        // server still answers.
        wire::Socket raw(port);
        raw.send(mutator.mutateBytes(
            seed % 2 ? sound : wire::requestText("GET", "/graph/me?access_token=local-QXNoYQ%3D%3D")));
        raw.finish();
    }
    // Checked once at the end, so it covers all the mutated requests together.
    EXPECT_EQ(profile(bystander), before);
}

TEST_F(BadInput, MutatedFramesEndAtWorstTheirOwnConnection) {
    // Three frames in a row, so that damage to one can also upset where the next is taken to
    // begin.
    const std::string sound = wire::frameBytes(wire::Opcode::Text, R"({"packetId":1})") +
                              wire::frameBytes(wire::Opcode::Ping, "?") +
                              wire::frameBytes(wire::Opcode::Text, "left");
    for (const std::uint64_t seed : seeds(300, 6000)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        wire::WebSocket hostile(port), peer(port);
        search(hostile, 1);
        search(peer, 2);
        hostile.socket().send(Mutator(seed).mutateBytes(sound));
        hostile.drop();
        const auto frames = peer.drain();
        // The sound frames end with the text "left" themselves. However the damaged bytes are
        // read, and with the connection dropped after them, the peer must get that word exactly
        // once, and nothing after it.
        ASSERT_EQ(std::ranges::count(frames, "left"), 1);
        ASSERT_EQ(frames.back(), "left");
        peer.drop();
    }
}

}  // namespace
}  // namespace tallowby

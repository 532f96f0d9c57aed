/*
 * Runs a real server for each test and speaks to it over sockets. The constructor starts it on a
 * fresh data folder, and the helpers turn a call's fields into a request, send it on a connection
 * of its own and parse the reply. The calls on profiles and matches are thin layers over `call`,
 * which uses the current `port`, so they keep working after a restart.
 */
#include "server/fixture.h"

#include <filesystem>

#include "platform/codecs.h"

namespace tallowby {

ServerTest::ServerTest() : dataDir(testing::TempDir() + "tallowby-server-" + secureRandomHex(8)) {
    restart();
}

ServerTest::~ServerTest() {
    // The server has to let go of its files before their folder is removed.
    server.reset();
    std::filesystem::remove_all(dataDir);
}

std::string ServerTest::coded(int number) {
    return encodeBase64(zipText(std::to_string(number)));
}

Json ServerTest::storageItem(const std::string& data) {
    return {{"key", "batData"}, {"data", data}, {"checksum", std::to_string(crc32Of(data))}};
}

std::string ServerTest::callText(const std::string& path, const Json& fields) {
    static const std::string kKey = Settings::packaged(Assets::packaged()).text("backend.secretKey");
    Json body = {{"appId", 3}, {"secretKey", kKey}};
    // Merged last, so a field of the same name replaces the id or key.
    body.update(fields);
    return wire::requestText("POST", "/com/haldex/api/client/" + path + ".php", body.dump());
}

LocalServer::Options ServerTest::options() const {
    return {.dataDir = dataDir, .settings = Settings::packaged(Assets::packaged()), .clock = clock};
}

void ServerTest::restart() {
    // `emplace` destroys the running server before it builds the next, so two never share the data
    // folder. What a test finds afterwards was stored on disk.
    port = server.emplace(options()).port();
}

wire::Reply ServerTest::exchange(const std::string& requestText) const {
    wire::Socket socket(port);
    socket.send(requestText);
    return wire::readReply(socket);
}

wire::Reply ServerTest::get(const std::string& target) const {
    return exchange(wire::requestText("GET", target));
}

Json ServerTest::call(const std::string& path, const Json& fields) const {
    return Json::parse(exchange(callText(path, fields)).body);
}

Json ServerTest::welcome(int user) const {
    return call("profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", user}});
}

int ServerTest::newPlayer(const Json& attributes) const {
    Json reply = call("profile/WelcomeAPI", {{"mode", "Guest"}, {"userId", -1}, {"data", attributes}});
    // The user id -1 asks for a new player. A reply without an id throws here, as null does not
    // convert to int.
    return reply["Data"]["Profile"]["Data"]["userId"];
}

Json ServerTest::update(int user, Json attributes) const {
    attributes.update(Json{{"mode", "Guest"}, {"userId", user}});
    return call("profile/UpdateProfile", attributes);
}

Json ServerTest::profile(int user) const {
    return call("profile/GetProfile", {{"mode", "Guest"}, {"userId", user}})["Data"];
}

Json ServerTest::search(const wire::WebSocket& socket, int user, int level, int lobby) const {
    return call("realtime/JoinClosest", {{"clientId", socket.clientId()},
                                         {"score", level},
                                         {"catagory", lobby},
                                         {"auto", true},
                                         {"userId", user}});
}

}  // namespace tallowby

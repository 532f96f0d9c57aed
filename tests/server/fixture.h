#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/json.h"
#include "platform/manual_clock.h"
#include "server/local_server.h"
#include "server/wire.h"

namespace tallowby {

/// A real server on a free port, with a database of its own.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    static std::string coded(int number);
    static Json storageItem(const std::string& data);
    /// The text of a call's request: the application id and key, then `fields`.
    static std::string callText(const std::string& path, const Json& fields);

    LocalServer::Options options() const;
    void restart();

    wire::Reply exchange(const std::string& requestText) const;
    wire::Reply get(const std::string& target) const;
    Json call(const std::string& path, const Json& fields) const;

    Json welcome(int user) const;
    int newPlayer(const Json& attributes = Json::object()) const;
    Json update(int user, Json attributes) const;
    Json profile(int user) const;
    Json search(const wire::WebSocket& socket, int user, int level = 1, int lobby = 0) const;

    ManualClock clock;
    std::string dataDir;
    std::optional<LocalServer> server;
    std::uint16_t port = 0;
};

}  // namespace tallowby

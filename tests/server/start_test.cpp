#include <csignal>
#include <cstdio>
#include <filesystem>

#include "server/fixture.h"

namespace tallowby {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Starting = ServerTest;

TEST_F(Starting, SaysWhyItCannot) {
    const auto failsWith = [](const LocalServer::Options& options, const char* reason) {
        EXPECT_THAT([&] { LocalServer{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    auto portInUse = options();
    portInUse.port = port;
    failsWith(portInUse, "cannot listen on 127.0.0.1:");

    auto publicKey = options();
    publicKey.host = "0.0.0.0";
    failsWith(publicKey, R"({"backend": {"secretKey")");

    auto fileInTheWay = options();
    fileInTheWay.dataDir += "/server.db";
    failsWith(fileInTheWay, "cannot open the server's database");
}

TEST_F(Starting, AKeyOfOnesOwnReplacesThePackagedOne) {
    auto own = options();
    own.settings.overlay(R"({"backend": {"secretKey": "twenty-of-my-letters"}})");
    port = server.emplace(own).port();
    EXPECT_EQ(welcome(7)["Code"], 401);
    EXPECT_EQ(call("profile/WelcomeAPI", {{"secretKey", "twenty-of-my-letters"}, {"userId", 7}})["Result"],
              "OK");
}

TEST_F(Starting, WhatTheProgramAcknowledgedSurvivesAKill) {
    server.reset();
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tallowby-server");
    const std::string command =
        "echo $$; exec '" + program.string() + "' --listen 127.0.0.1:0 --data-dir '" + dataDir + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    int process = 0;
    ASSERT_EQ(std::fscanf(output.get(), "%d listening on 127.0.0.1:%hu", &process, &port), 2);

    EXPECT_NO_THROW(update(7, {{"xp", 15}}));
    kill(process, SIGKILL);
    while (std::fgetc(output.get()) != EOF) continue;
    restart();
    EXPECT_EQ(profile(7)["xp"], 15);
}

}  // namespace
}  // namespace tallowby

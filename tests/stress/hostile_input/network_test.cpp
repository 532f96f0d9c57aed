/*
 * Mutates what the server sends in each part of the game's traffic: the welcome, an account merge,
 * the main backend, the remote configuration, the match room and the opponent's packets. A round
 * first brings its players to the state it needs, then names the subjects to tamper with, and then
 * causes that traffic and keeps playing. Only the victim or newcomer gets mutated messages; a
 * bystander talks to the server directly and gives the victim a sound account or opponent to deal
 * with.
 */
#include "backend/http_request_handler.h"
#include "backend/requests/endpoints.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "stress/hostile_input/hostile_test.h"
#include "stress/random_play/way_out.h"
#include "support/match_steps.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr int kStrangersId = 4242;

void send(HeadlessGame& game, HTTP_STATE state) {
    wake(game);
    game.run([state] { addHttpRequest(state); });
    game.wait(0.2);
}

/// Sends each operation of that base address, whatever the game is doing.
void sendAll(HeadlessGame& game, ENV_VEXMOOR base) {
    for (const Service& service : SERVICE_MAP) {
        // Leaves out the deletion of the profile, which would pull the account from under the
        // requests after it. The test of the main backend sends it by itself, last.
        if (service.env == base && service.state != DELETE_PROFILE_API_DEBUG) send(game, service.state);
    }
}

void logInSocially(HeadlessGame& game, const std::string& socialId) {
    game.run([&] {
        PlayerProfileManager::instance().setLoginType(std::string(kSocialLogin));
        PlayerProfileManager::instance().setPlayerFb_Id(socialId);
    });
    send(game, UPDATE_PROFILE_FBID);
    game.wait(1);
}

TEST_F(HostileInput, ANewPlayersWelcome) {
    playRounds(2, 60, [this] {
        tamperWith("WelcomeAPI");
        tour(newcomer());
    });
}

TEST_F(HostileInput, AWelcomeThatIsAdopted) {
    playRounds(2, 60, [this] {
        HeadlessGame& game = victim();
        // Puts the level back to 1 after the victim's preparation raised it, so that the restarted
        // game brings less progress to its welcome than it had.
        game.run([] { EconomyManager::instance().setMasterXpLevel(CodedNumber(1).text()); });
        tamperWith("WelcomeAPI");
        game.restart();
        tour(game);
    });
}

TEST_F(HostileInput, AnAccountMerge) {
    playRounds(2, 60, [this] {
        const std::string socialId = std::to_string(anySeed());
        HeadlessGame& owner = bystander();
        // The owner must log in first, so that the social id already belongs to an account when
        // the victim logs in with it.
        logInSocially(owner, socialId);
        owner.quit();

        HeadlessGame& game = victim();
        proxy().tamper([](std::string_view subject) {
            // Replies to profile updates are mostly left whole, one in ten being mutated, against
            // eight in ten of the others.
            return subject.find("UpdateProfile") == subject.npos ? 0.8f : 0.1f;
        });
        logInSocially(game, socialId);
        tour(game);
    });
}

TEST_F(HostileInput, EveryReplyOfTheMainBackend) {
    playRounds(2, 40, [this] {
        HeadlessGame& game = victim();
        game.run([] { HttpRequestHandler::instance().requestList.FoundUserid = kStrangersId; });
        // Matches every reply, as its subject is the request's first line, which ends in the HTTP
        // version. The relay's frames have a subject without that text and pass untouched.
        tamperWith("HTTP");
        sendAll(game, ENV_VEXMOOR::SERVER);
        tour(game);
        send(game, DELETE_PROFILE_API_DEBUG);
        game.wait(3);
        checkHealth(game);
    });
}

TEST_F(HostileInput, TheRemoteConfiguration) {
    playRounds(2, 60, [this] {
        HeadlessGame& game = victim();
        tamperWith("/api/v2/json/");
        game.restart();
        // From its cache, this time.
        if (oneIn(2)) reachMainPanel(game).restart();
        tour(game);
    });
}

TEST_F(HostileInput, TheRoomRepliesOfAMatch) {
    playRounds(1, 30, [this] {
        HeadlessGame& game = victim();
        HeadlessGame& opponent = bystander();
        tamperWith("realtime/", 0.7f);
        for (HeadlessGame* player : {&game, &opponent}) startSearch(*player);
        playBoth(game, opponent, random.between(5, 30));

        // Takes the place of the earlier choice, so from here on the replies to POST requests are
        // mutated. The connection then drops for up to six seconds in the middle of play.
        tamperWith("POST", 0.7f);
        game.net(false);
        game.wait(random.between(0, 6));
        game.net(true);
        playBoth(game, opponent, 10);
        sendAll(game, ENV_VEXMOOR::REALTIMESERVER);
        playBoth(game, opponent, 10);
        for (HeadlessGame* player : {&game, &opponent}) findWayOut(*player);
        checkHealth(game);
    });
}

TEST_F(HostileInput, TheOpponentsPackets) {
    playRounds(2, 80, [this] {
        HeadlessGame& game = victim();
        HeadlessGame& opponent = bystander();
        const auto search = [&] {
            const bool batsFirst = oneIn(2);
            startSearch(batsFirst ? game : opponent);
            startSearch(batsFirst ? opponent : game);
        };
        // Mostly from the first ball on: a search seldom outlives a spoilt notice or profile.
        const bool fromTheStart = oneIn(3);
        if (fromTheStart) tamperWith(std::string(TamperingProxy::kRelay), 0.3f);
        search();
        // Waits for the match only when the search was left alone. With packets mutated from the
        // start it may never begin, and the wait would fail the round.
        if (!fromTheStart) awaitMatch(game, opponent);
        tamperWith(std::string(TamperingProxy::kRelay), 0.6f);

        for (int spell = 0; spell < 6; ++spell) {
            playBoth(game, opponent, 15);
            // An opponent that has stopped cannot be paused. Otherwise about one spell in four
            // ends with its game in the background for a second while the victim plays on.
            if (!opponent.isRunning() || !oneIn(4)) continue;
            opponent.pause();
            game.wait(1);
            opponent.resume();
        }
        for (HeadlessGame* player : {&opponent, &game}) findWayOut(*player);
        checkHealth(game);
    });
}

}  // namespace
}  // namespace tallowby

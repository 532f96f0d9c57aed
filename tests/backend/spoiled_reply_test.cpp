#include <nlohmann/json.hpp>

#include "backend/backend_test.h"
#include "backend/leaderboard/boards.h"
#include "collection/bats/catalogue.h"
#include "frame/storage/binary_record.h"
#include "platform/codecs.h"
#include "player/clocks/reward_manager.h"
#include "player/profile/player_profile_manager.h"
#include "player/record/save_format.h"
#include "player/wallet/economy_manager.h"
#include "stress/long_run.h"

namespace tallowby {
namespace {

using enum HTTP_STATE;

constexpr int kNoRefillMinutes = 1'000'000;

/// One kind of reply that applies what it carries, made from the real server's, and made ahead of
/// the device each time it is given, so that whatever of it were applied would show.
struct ReplyKind {
    const char* name;
    HTTP_STATE state;
    /// The sound reply, ahead of the device as it is now.
    std::function<Json(HeadlessGame&, int round)> make;
};

int levelOf(HeadlessGame& game) {
    return game.run([] { return EconomyManager::instance().level(); });
}

Json catalogueEntry(int id, int cards) {
    return {{"batId", id},
            {"isLock", false},
            {"initialSixValue", 1},
            {"initialReduceStumpHitsValue", 2},
            {"initialReduceCatchesValue", 3},
            {"currentBatUpgradeLevel", 2},
            {"currentCards", cards}};
}

class SpoiledReply : public BackendTest {
protected:
    void SetUp() override {
        game = &player();
        welcome = Json::parse(ask(*game, WELCOME_API));
        // So that no refill of energy, and no report of it, comes between a reply and the look at what
        // it left.
        welcome["Data"]["Config"]["Data"]["EnergyFillTime"] = kNoRefillMinutes;
        game->run([] { RewardManager::instance().AssignServerValues(kNoRefillMinutes); });
        board = Json::parse(ask(*game, UPDATE_CHALLENGE_TODAY_LEADERBOARD));
        game->run([] {
            auto& requests = HttpRequestHandler::instance().requestList;
            requests.FoundUserid = PlayerProfileManager::instance().PlayerUser_Id();
        });
        found = Json::parse(ask(*game, GET_PROFILE_API));
    }

    std::vector<ReplyKind> kinds() {
        const auto aheadProfile = [](HeadlessGame& game, Json& profile, int round) {
            profile.update({{"xpLevel", coded(levelOf(game) + 1)},
                            {"coins", coded(4000 + round)},
                            {"diamonds", coded(60 + round)},
                            {"playerName", "Ahead" + std::to_string(round)},
                            {"coinTime", std::to_string(1000 + round)}});
        };
        return {
            {"a welcome whose profile is ahead", WELCOME_API,
             [this, aheadProfile](HeadlessGame& game, int round) {
                 Json reply = welcome;
                 aheadProfile(game, reply["Data"]["Profile"]["Data"], round);
                 reply["Data"]["Config"]["Data"]["FreeCoinReward"] = 600 + round;
                 return reply;
             }},
            {"a new player's welcome", WELCOME_API,
             [this](HeadlessGame& game, int round) {
                 game.run([] { PlayerProfileManager::instance().setPlayerUser_Id(-1); });
                 Json reply = welcome;
                 reply["Data"]["Config"]["Data"]["coins"] = 4000 + round;
                 return reply;
             }},
            {"a found account to adopt", GET_PROFILE_API,
             [this, aheadProfile](HeadlessGame& game, int round) {
                 Json reply = found;
                 aheadProfile(game, reply["Data"], round);
                 return reply;
             }},
            {"the bats' cloud copy", FETCH_DATA_API,
             [](HeadlessGame&, int round) {
                 const Json bats = {catalogueEntry(2, round + 1), catalogueEntry(5, round + 2)};
                 return Json{{"Result", "OK"},
                             {"Data", {{"batData", {{"data", encodeBase64(zipText(bats.dump()))}}}}}};
             }},
            {"today's board", UPDATE_CHALLENGE_TODAY_LEADERBOARD,
             [this](HeadlessGame&, int round) {
                 Json reply = board;
                 reply["mine"]["value"] = round;
                 return reply;
             }},
        };
    }

    /// The save, the preferences with what stands, and the board, as the device holds them: a line
    /// for each value, so that a difference reads.
    std::string heldState() {
        game->frame();
        std::string held = game->run([] {
            std::string lines;
            forEachGameField(SaveLoad::savedGames().fields(), [&](std::string_view name, const auto& value) {
                if constexpr (StoredAsText<std::decay_t<decltype(value)>>) {
                    lines += fmt::format("{}={}\n", name, value.text());
                } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    lines += fmt::format("{}=crc {}\n", name, crc32Of(value));
                } else {
                    lines += fmt::format("{}={}\n", name, value);
                }
            });
            for (const BoardRow& row : leaderboards().rows({BoardMode::Challenge, BoardPeriod::Today}))
                lines += fmt::format("row {} {} {}\n", row.rank, row.name, row.runs);
            return lines;
        });
        const Json preferences = Json::parse(folderOf(*game).read("preferences.json"));
        for (const auto& [key, value] : preferences.items()) {
            if (key != "~checksum") held += key + "=" + value.dump() + "\n";
        }
        return held;
    }

    HeadlessGame* game = nullptr;
    Json welcome, board, found;
};

/// Every value a reply carries, the first member of each list standing for the others.
std::vector<Json::json_pointer> spoilable(const Json& reply) {
    std::vector<Json::json_pointer> leaves;
    const Json flat = reply.flatten();
    for (const auto& leaf : flat.items()) {
        if (leaf.key().find_first_of("123456789") == std::string::npos) leaves.emplace_back(leaf.key());
    }
    return leaves;
}

TEST_F(SpoiledReply, ADroppedReplyOfAnyKindChangesNothing) {
    const Json spoils[] = {nullptr, Json::array(), "x", -1, Json::object({{"a", 1}})};
    int round = 0;
    int dropped = 0;
    for (const ReplyKind& kind : kinds()) {
        const Json sample = kind.make(*game, round);
        for (const Json::json_pointer& leaf : spoilable(sample)) {
            for (std::size_t spoil = 0; spoil < std::size(spoils); ++spoil, ++round) {
                // Each value with two of the spoils in turn in the ordinary run, with all in the long run.
                if (!isLongRun() && spoil != round % std::size(spoils) &&
                    spoil != (round + 2) % std::size(spoils))
                    continue;
                Json reply = kind.make(*game, round);
                reply[leaf] = spoils[spoil];
                // A dropped reply counts as none, so the device asks again; with the network gone, no
                // sound answer to that can land before the look at what the spoiled one left.
                game->net(false);
                const std::string before = heldState();
                answer(*game, kind.state, reply.dump());
                game->wait(0.5);
                const bool wasDropped = game->logged("was dropped");
                const std::string after = heldState();
                game->net(true);
                game->wait(1);
                if (!wasDropped) continue;

                ++dropped;
                const std::string what =
                    fmt::format("{}, {} = {}", kind.name, leaf.to_string(), spoils[spoil].dump());
                EXPECT_EQ(after, before) << what;
            }
        }
    }
    EXPECT_GT(dropped, 100) << "the sweep spoiled too little to show anything";
    // What the sound replies left behind is still a game that reaches its menu.
    game->restart();
    reachMainPanel(*game);
}

}  // namespace
}  // namespace tallowby

#include <nlohmann/json.hpp>

#include "contracts/pref_keys.h"
#include "menu/menu_test.h"
#include "player/clocks/timer_rewards_engine.h"
#include "stress/long_run.h"

namespace tallowby {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A player who has collected the free coins and has a won match's coins waiting, as the data
/// folder holds them; and what a start makes of that.
class StoredPreferences : public MenuTest {
protected:
    void SetUp() override {
        HeadlessGame& game = onMainPanel();
        game.wait(2);
        game.tap("CollectCoin");
        game.wait(2);
        game.kill();
        for (const char* name : {"device-id", "Tallowby.pq"}) files[name] = folderOf(game).read(name);
        sound = Json::parse(folderOf(game).read("preferences.json"));
        // Written by hand, so with no checksum: as an earlier version wrote the file.
        sound.erase("~checksum");
        sound[pref::kMatchCoinsPending] = 1;
        sound[pref::kMatchCoins] = 70;

        HeadlessGame& control = startWith(sound);
        controlCoins = coinsOf(control);
        control.kill();
    }

    /// The keys that a start leaves as they were, when the file lacks `missing`.
    std::vector<std::string> untouchedWithout(const std::string& missing) {
        Json preferences = sound;
        preferences.erase(missing);
        HeadlessGame& game = startWith(preferences);
        std::vector<std::string> keys;
        for (const auto& [key, value] : preferences.items()) {
            if (valueOf(game, key) == value) keys.push_back(key);
        }
        game.kill();
        return keys;
    }

    HeadlessGame& startWith(const Json& preferences) {
        GameSetup setup{.files = files};
        setup.files["preferences.json"] = preferences.dump();
        return reachMainPanel(launch(setup));
    }

    /// Read as the game reads it: by the type that it has in the sound file.
    Json valueOf(HeadlessGame& game, const std::string& key) const {
        const Preferences& stored = game.prefs();
        if (!stored.has(key)) return nullptr;
        return sound[key].is_string() ? Json(stored.getString(key)) : Json(stored.getInt(key));
    }

    std::map<std::string, std::string> files;
    Json sound;
    int controlCoins = 0;
};

TEST_F(StoredPreferences, AValueOfAWrongTypeInAnyKeyCostsThatValueAlone) {
    const Json wrongTypes[] = {nullptr, Json::array({1}), Json::object({{"a", 1}}), true, 1.5};
    std::size_t round = 0;
    const Json keys = sound;
    for (const auto& [key, value] : keys.items()) {
        // The other type of the two that a preference can have.
        // A value that is dropped must leave the game as the value's absence does.
        const std::vector<std::string> untouched = untouchedWithout(key);
        std::vector<Json> wrongs = {value.is_string() ? Json(7) : Json("x")};
        wrongs.insert(wrongs.end(), std::begin(wrongTypes), std::end(wrongTypes));
        // Each key with one wrong type in turn in the ordinary run, with every one in the long run.
        for (std::size_t i = 0; i < wrongs.size(); ++i, ++round) {
            if (!isLongRun() && i != round % wrongs.size() && i != 0) continue;
            Json damaged = sound;
            damaged[key] = wrongs[i];
            HeadlessGame& game = startWith(damaged);
            const std::string what = key + " = " + wrongs[i].dump();

            if (i > 0) {
                EXPECT_THAT(game.warnings(), Contains(HasSubstr(key))) << what;
            }
            for (const std::string& other : untouched) {
                EXPECT_EQ(valueOf(game, other), sound[other]) << what << ": " << other;
            }
            EXPECT_LE(coinsOf(game), controlCoins) << what;
            EXPECT_TRUE(game.run([] { return TimerRewardsEngine::instance().IsFirstTimeClaimed(1); }))
                << what;
            game.kill();
        }
    }
}

}  // namespace
}  // namespace tallowby

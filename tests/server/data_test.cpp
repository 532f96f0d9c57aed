/*
 * Checks the packaged data files against rules that the game relies on. One test walks the bowled
 * ball's physics steps and counts those that fall in a hitting area; the other reads the server's
 * configuration for rising levels and matching lobby tables. Both parse the packaged assets
 * directly, so no server runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

JsonReader packaged(std::string_view name) {
    return JsonReader::parse(Assets::packaged().read(name));
}

/// How many of the bowled ball's physics steps end in (low, high].
int stepsWithin(double low, double high) {
    int steps = 0;
    for (float x = 11; x > low; x -= 0.231f) steps += x <= high;
    return steps;
}

TEST(PackagedData, HittingAreasCanBeHitAndTightenWithTheLevel) {
    constexpr double kStrikeLine = -4.015;
    constexpr double kStartingBatsSix = 0.25 + 1.15 * 0.1;
    constexpr double kBestBatsSix = 0.25 + 1.15;
    auto areas = packaged("JsonData/androidStaticJson.json")["HITTING_AREAS"].items();
    // Element 0 serves the highest levels.
    std::ranges::rotate(areas, areas.begin() + 1);

    for (std::size_t type = 0; type < 5; ++type) {
        std::vector<int> widths;
        for (const JsonReader& area : areas) {
            const double start = area["startXmax"].at(type).number();
            const double end = area["startXmin"].at(type).number();
            // A window of 0.365 spans about 1.6 steps of 0.231, so it catches one step or two
            // depending on where `start` falls. Two are required.
            EXPECT_GE(stepsWithin(start - kStartingBatsSix, start), 2) << area.json();
            EXPECT_GT(start - kBestBatsSix, end) << area.json();
            EXPECT_GE(type == 0 ? end - 0.1 : end, kStrikeLine) << area.json();
            widths.push_back(stepsWithin(end, start));
        }
        // Equal neighbours pass here, so the next check is what requires the areas to tighten at
        // all.
        EXPECT_TRUE(std::ranges::is_sorted(widths, std::greater{}));
        EXPECT_GT(widths.front(), widths.back());
    }
}

TEST(PackagedData, TheServerConfigurationHoldsWhatTheGamesRulesRelyOn) {
    const JsonReader configuration = packaged("server/config.json");
    int previous = 0;
    for (const JsonReader& level : configuration["XPData"].items()) {
        // Counting from 0, the first level must need some XP, and a repeated threshold fails.
        EXPECT_GT(level["XPRequired"].integer(), previous);
        previous = level["XPRequired"].integer();
    }

    const JsonReader odds = configuration["percentageCardShows"];
    // These sizes are asserted because the lines below index into both lists.
    ASSERT_EQ(configuration["LobbyData"].size(), 6u);
    ASSERT_EQ(odds.size(), 6u);
    EXPECT_EQ(configuration["LobbyData"].at(0)["UnlockAtLevel"].integer(), 1);
    // The rare and epic pools are empty until the third lobby opens.
    for (const std::size_t lobby : {0, 1}) EXPECT_EQ(odds.at(lobby)["S_Per"].integer(), 100);
    for (const JsonReader& lobby : odds.items()) EXPECT_EQ(lobby["E_Per"].integer(), 100);
}

}  // namespace
}  // namespace tallowby

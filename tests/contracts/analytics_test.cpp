/*
 * Calls each analytics operation once or more and compares the resulting lines, in order, with the
 * exact event names and JSON parameters.
 */
#include "contracts/analytics.h"

#include "support/game_test.h"

namespace tallowby {
namespace {

using Analytics = GameTest;

TEST_F(Analytics, EachOperationWritesItsLine) {
    using Events = FirebaseEventManager;
    // An empty first scene keeps the events of ordinary screens out of the list, which is matched
    // in full.
    HeadlessGame& game = launch({.firstScene = [](Node&) {}});
    game.run([] {
        // With ParameterName::none both the text and the number are dropped, leaving empty
        // parameters.
        Events::FirebaseCallEvent(EventName::login_guest, ParameterName::none, "ignored", 3);
        // A text that is not empty wins over the number. With an empty text the number is written,
        // even 0, while -1 means there is no value and the chest event is left out altogether.
        Events::FirebaseCallEvent(EventName::profle_screen, ParameterName::no_match, "text", 3);
        Events::FirebaseCallEvent(EventName::lobby_unlock, ParameterName::Level, "", 0);
        Events::FirebaseCallEvent(EventName::chest, ParameterName::Chest, "", -1);
        // The string form has no such rule: an empty text is still written.
        Events::FirebaseCallEventStrings(EventName::spend_energy, ParameterName::energy, "");
        Events::LogEventEarnCurrency(CurrencyType::coins, 50, CurrencyPlacement::free_Coin,
                                     CurrencySource::Others);
        // Spending gems is logged as spend_diamonds, with the placement under item_name instead of
        // placement.
        Events::LogEventSpendDiamondCurrency(CurrencyType::gems, 10, CurrencyPlacement::increase_energy);
        Events::LogPaidAdImpression({1200, "EUR", "Precise"}, "unit", "house");
    });
    std::vector<std::string> lines;
    for (const JsonReader& event : analyticsOf(game))
        lines.push_back(event["event"].text() + event["params"].json());
    EXPECT_THAT(
        lines,
        testing::ElementsAre(
            "login_guest{}", R"(profle_screen{"no_match":"text"})", R"(lobby_unlock{"Level":0})",
            R"(spend_energy{"energy":""})",
            R"(earn_virtual_currency{"virtual_currency_name":"coins","value":50,"placement":"free_Coin","source":"Others"})",
            R"(spend_diamonds{"virtual_currency_name":"gems","value":10,"item_name":"increase_energy"})",
            R"(paid_ad_impression{"valuemicros":1200,"currency":"EUR","precision":"Precise","adunitid":"unit","network":"house"})"));
}

}  // namespace
}  // namespace tallowby

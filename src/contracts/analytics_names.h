/*
 * Makes each enum and its nameOf function from one list of members, so the spelling in the code is
 * the very text that is sent. The macro turns the list into a string, and listedName cuts out the
 * entry whose position equals the member's value. The macro is undefined at the end, so it cannot
 * leak into files that include this header.
 */
#pragma once

#include <string_view>

namespace tallowby {

/// The name at a position of a list written "first, second, third".
constexpr std::string_view listedName(std::string_view list, int position) {
    // Each pass drops one entry and its two-character separator: in "coins, gems", position 1
    // removes 7 characters and leaves "gems". The position must lie within the list.
    for (; position > 0; --position) list.remove_prefix(list.find(", ") + 2);
    // The last entry has no comma after it; find then gives npos and substr keeps the rest.
    return list.substr(0, list.find(','));
}

/// Analytics are sent under the names of these members, so each is spelled in one place only.
#define TALLOWBY_NAMED_ENUM(Type, ...)                             \
    enum class Type { __VA_ARGS__ };                               \
    constexpr std::string_view nameOf(Type member) {               \
        return listedName(#__VA_ARGS__, static_cast<int>(member)); \
    }

// Members must keep their default values, because the value serves as the list position. Line
// breaks in a list are harmless, since stringizing turns them into one space.
TALLOWBY_NAMED_ENUM(EventName, login_guest, login_fb, login, loading_screen, profle_screen, tutorial_event,
                    game_count, matches, matches_outcome, matches_runs, Challenge_fail, no_match_found,
                    bat_select, spend_energy, earn_energy, free_coins, video_rewards, level_up, earn_diamonds,
                    spend_diamonds, rewarded_shown, interstitial_shown, chest, bats, bag_unlock, bat_unlock,
                    lobby_unlock)

TALLOWBY_NAMED_ENUM(ParameterName, none, Game_Count, Video_Rewards, Chest, Bats, Level, coins, lobby, Matches,
                    outcome, runs, Rewarded_ad, Challenge_fail, Interstitial_ad, Bag, Bat_unlocked,
                    Bat_selected, energy, ftue, country, state, no_match)

TALLOWBY_NAMED_ENUM(CurrencyType, coins, gems)

TALLOWBY_NAMED_ENUM(CurrencyPlacement, level_up, game_login, match_win, free_Coin, ad_view, bag_unlock,
                    bat_upgrade, match_start, increase_energy)

TALLOWBY_NAMED_ENUM(CurrencySource, Video, Others)

TALLOWBY_NAMED_ENUM(ftueKeys, tutorial_start, select_country, select_overs, next_step_selection, tap_popup,
                    hit_ball_1, tutorial_result_1, tutorial_result_2, tutorial_result_3, tutorial_result_4,
                    tutorial_result_5, tutorial_result_6, tutorial_game_over, tutorial_ended, tutorial_skip,
                    fb_login, guest_login)

#undef TALLOWBY_NAMED_ENUM

}  // namespace tallowby

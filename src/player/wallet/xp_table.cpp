/*
 * Builds the XP table from JSON rows and answers look-ups for a level's requirement, its reward
 * and the bar's fill.
 */
#include "player/wallet/xp_table.h"

#include <algorithm>

#include "platform/json_reader.h"

namespace tallowby {

XpTable readXpTable(const JsonReader& rows) {
    XpTable table;
    for (const JsonReader& row : rows.items()) {
        table.push_back({.xpRequired = row["XPRequired"].integer(),
                         .xpLevel = static_cast<int>(table.size()),
                         .Coins = row["Coins"].integer(),
                         .Diamonds = row["Diamonds"].integer()});
    }
    return table;
}

const XpLevelData& rowOfLevel(const XpTable& table, int level) {
    // Level 1 gives row 0, as does anything lower; with 5 rows, level 9 gives row 4.
    return table[std::clamp(level, 1, static_cast<int>(table.size())) - 1];
}

const XpLevelData& rewardRow(const XpTable& table, int level, int xp) {
    // XP that reaches the last row's requirement earns the last row's reward at any level.
    return xp >= table.back().xpRequired ? table.back() : rowOfLevel(table, level);
}

float xpBarShare(int xp, int required) {
    // Avoids a division by zero: a level that needs no XP shows a full bar.
    if (required <= 0) return 1;
    return std::clamp(static_cast<float>(xp) / static_cast<float>(required), 0.f, 1.f);
}

}  // namespace tallowby

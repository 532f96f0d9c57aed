#pragma once

#include <vector>

namespace tallowby {

class JsonReader;

/// What it takes to complete one level, and what that pays.
struct XpLevelData {
    int xpRequired = 0;
    /// The row's own index: row 0 is level 1.
    int xpLevel = 0;
    int Coins = 0;
    int Diamonds = 0;
};

/// The wallet's is never empty, and the look-ups rely on that.
using XpTable = std::vector<XpLevelData>;

/// From a configuration's "XPData". Throws on a malformed row.
XpTable readXpTable(const JsonReader& rows);

/// The row of a 1-based level. Levels past the table keep its last row.
const XpLevelData& rowOfLevel(const XpTable& table, int level);
/// The row whose reward is on offer with that much XP inside a level.
const XpLevelData& rewardRow(const XpTable& table, int level, int xp);
/// How full the XP bar is, from 0 to 1.
float xpBarShare(int xp, int required);

}  // namespace tallowby

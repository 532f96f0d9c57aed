#include <SQLiteCpp/Database.h>
#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "server/fixture.h"
#include "stress/long_run.h"
#include "support/damage.h"
#include "support/pairwise.h"
#include "support/temp_folder.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kAccounts = 12;
constexpr std::size_t kPageBytes = 4096;
/// Beside the dozen pages that the tables start with, a few of accounts.
constexpr std::size_t kBagTextBytes = 300;

/// Flipped bits spread over the database in the ordinary run.
constexpr std::size_t kSampledFlips = 16;

/// The database cut at every page and inside the first, with page 1 zeroed, with bytes after its end,
/// and with one bit flipped at places spread over it: at every byte in the long run.
std::vector<Damage> storeDamagesOf(const std::string& sound) {
    const std::size_t size = sound.size();
    std::vector<Damage> damages;
    for (const std::size_t cut :
         {std::size_t{0}, std::size_t{1}, std::size_t{64}, std::size_t{100}, size - 1})
        damages.push_back({fmt::format("cut to {} bytes", cut), sound.substr(0, cut)});
    for (std::size_t cut = kPageBytes; cut < size; cut += kPageBytes)
        damages.push_back({fmt::format("cut to {} bytes", cut), sound.substr(0, cut)});
    std::string zeroed = sound;
    std::fill_n(zeroed.begin(), kPageBytes, '\0');
    damages.push_back({"page 1 zeroed", zeroed});
    damages.push_back({"garbage after the end", sound + std::string(kPageBytes, 'x')});
    // A name in the text that declares a table, which still reads as SQL when changed.
    std::string renamed = sound;
    renamed[sound.find("user_id", sound.find("CREATE TABLE profiles")) + 1] ^= 1 << 2;
    damages.push_back({"a column renamed by a flipped bit", renamed});
    const std::size_t step = shortOrLong<std::size_t>(size / kSampledFlips, 1);
    for (std::size_t position = step / 2; position < size; position += step) {
        std::string flipped = sound;
        flipped[position] = static_cast<char>(flipped[position] ^ (1 << (position % 8)));
        damages.push_back({fmt::format("bit {} of byte {} flipped", position % 8, position), flipped});
    }
    return damages;
}

/// The checker's expectations hang on both small columns, so every damage meets every pair of them.

/// How the server stopped before its file was damaged: cleanly, sealing it, or killed.
enum class Stop { Cleanly, Killed };
constexpr Stop kStops[] = {Stop::Cleanly, Stop::Killed};
/// What became of the last good copy beside it.
enum class Copy { Intact, Damaged, Missing };
constexpr Copy kCopies[] = {Copy::Intact, Copy::Damaged, Copy::Missing};

class StoreDamage : public ServerTest {
protected:
    StoreDamage() {
        // Hundreds of starts, each writing its copy to the disk and waiting for it: in memory instead.
        server.reset();
        fs::remove_all(dataDir);
        dataDir = memory.pathOf("server");
        restart();
        for (int account = 0; account < kAccounts; ++account) {
            const int user =
                newPlayer({{"playerName", fmt::format("Player {}", account)},
                           {"coins", coded(3000 + 7 * account)},
                           {"fb_id", account % 2 ? fmt::format("social-{}", account) : ""},
                           {"SlotData", std::string(kBagTextBytes, static_cast<char>('a' + account % 26))}});
            call(
                "storage/StoreData",
                {{"userId", user}, {"data", Json::array({storageItem(fmt::format("bats of {}", account))})}});
            accounts.push_back({user, profile(user), items(user)});
        }
        server.reset();
        sound = readFile(pathOf("server.db")).value();
        copy = readFile(pathOf("server.db.previous")).value();
        sealText = readFile(pathOf("server.db.seal")).value();
    }

    /// Before the folder goes: a clean stop writes there.
    ~StoreDamage() override { server.reset(); }

    struct Account {
        int user;
        Json profile, items;
    };

    Json items(int user) const {
        return call("storage/FetchDataMultiple", {{"userId", user}, {"keys", Json::array({"batData"})}});
    }

    std::string pathOf(const std::string& name) const { return dataDir + "/" + name; }

    void lay(const Damage& damage, Stop stop, Copy state) {
        server.reset();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        writeFile(pathOf("server.db"), damage.bytes);
        if (stop == Stop::Cleanly) writeFile(pathOf("server.db.seal"), sealText);
        if (state == Copy::Intact) writeFile(pathOf("server.db.previous"), copy);
        if (state == Copy::Damaged) writeFile(pathOf("server.db.previous"), copy.substr(0, copy.size() / 2));
    }

    /// Empty when the server started.
    std::string startingRefusal() {
        try {
            restart();
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    TempFolder memory;
    std::vector<Account> accounts;
    std::string sound, copy, sealText;
};

/// A file of no length with neither seal nor copy beside it is what a new server leaves when it is
/// killed before its first write: nothing tells it from a new start.
bool leavesNoTrace(const Damage& damage, Stop stop, Copy state) {
    return damage.bytes.empty() && stop == Stop::Killed && state == Copy::Missing;
}

TEST_F(StoreDamage, StartsFromTheLastGoodCopyOrRefusesOnlyWhereBothAreDamaged) {
    ASSERT_GT(sound.size(), 12 * kPageBytes);
    const std::vector<Damage> damages = storeDamagesOf(sound);
    for (const std::vector<int>& row :
         allCombinations({int(damages.size()), int(std::size(kStops)), int(std::size(kCopies))})) {
        const Damage& damage = damages[row[0]];
        const Stop stop = kStops[row[1]];
        const Copy state = kCopies[row[2]];
        SCOPED_TRACE(fmt::format("{}, stopped {}, its copy {}", damage.what,
                                 stop == Stop::Cleanly ? "cleanly" : "by a kill",
                                 state == Copy::Intact    ? "intact"
                                 : state == Copy::Damaged ? "damaged"
                                                          : "missing"));
        lay(damage, stop, state);

        std::string logged;
        Log log([&](LogLevel, std::string_view line) { logged += std::string(line) + '\n'; });
        const Log::Scope scope(log);
        const std::string refusal = startingRefusal();
        if (!refusal.empty()) {
            EXPECT_NE(state, Copy::Intact) << refusal;
            EXPECT_THAT(refusal, HasSubstr("last good copy"));
            continue;
        }
        if (leavesNoTrace(damage, stop, state)) continue;

        // After a kill nothing vouches for a file byte for byte, and a flipped bit in the text of an
        // account may still read; with its seal every changed bit shows.
        const bool everyBitShows = stop == Stop::Cleanly;
        for (const Account& account : accounts) {
            const Json profile = call("profile/GetProfile", {{"mode", "Guest"}, {"userId", account.user}});
            const Json items = this->items(account.user);
            ASSERT_EQ(profile["Result"], "OK") << account.user << " is lost: " << profile;
            ASSERT_EQ(items["Result"], "OK") << account.user << "'s items are lost: " << items;
            if (everyBitShows) {
                EXPECT_EQ(profile["Data"], account.profile);
                EXPECT_EQ(items, account.items);
            }
        }
        if (fs::exists(pathOf("server.db.damaged"))) {
            EXPECT_THAT(logged, HasSubstr("it starts from its last good copy"));
        }
    }
}

using StoreCopy = ServerTest;

/// What the last good copy holds of the player's experience, or nothing without him.
std::optional<int> xpInCopy(const std::string& dataDir, int user) {
    SQLite::Database copy(dataDir + "/server.db.previous");
    SQLite::Statement row(copy, "SELECT attributes FROM profiles WHERE user_id = ?");
    row.bind(1, user);
    if (!row.executeStep()) return std::nullopt;
    return Json::parse(row.getColumn(0).getString()).value("xp", 0);
}

TEST_F(StoreCopy, FollowsAcceptedChangesAtMostOnceASecondAndAtAStop) {
    const int user = newPlayer();
    EXPECT_EQ(xpInCopy(dataDir, user), std::nullopt) << "copied again within the second";
    clock.advance(1);
    update(user, {{"xp", 5}});
    EXPECT_EQ(xpInCopy(dataDir, user), 5);
    update(user, {{"xp", 6}});
    clock.advance(1);
    EXPECT_EQ(call("profile/UpdateProfile", {{"userId", user}, {"xp", "many"}})["Result"], "Error");
    EXPECT_EQ(xpInCopy(dataDir, user), 5) << "a refused call is no change to copy";
    server.reset();
    EXPECT_EQ(xpInCopy(dataDir, user), 6);
}

TEST_F(StoreCopy, ThatCannotBeWrittenLeavesTheServerServingAndTheCopyBeforeInPlace) {
    const int user = newPlayer();
    update(user, {{"xp", 5}});
    server.reset();
    // In the way of the next copy, as a full disk would be.
    fs::create_directories(dataDir + "/server.db.previous.new/in-the-way");

    std::string logged;
    Log log([&](LogLevel, std::string_view line) { logged += std::string(line) + '\n'; });
    const Log::Scope scope(log);
    restart();
    EXPECT_THAT(logged, HasSubstr("could not copy its database"));
    clock.advance(1);
    EXPECT_EQ(update(user, {{"xp", 6}})["Result"], "OK");
    EXPECT_EQ(xpInCopy(dataDir, user), 5);
}

}  // namespace
}  // namespace tallowby

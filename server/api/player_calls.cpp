#include "server/api/player_calls.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/codecs.h"
#include "server/api/attributes.h"
#include "server/api/envelope.h"
#include "server/api/fields.h"

namespace tallowby::server {
namespace {

constexpr int kNoUser = -1;
constexpr int kMaxTop = 100;
constexpr const char* kDeleted = "the profile was deleted";
constexpr const char* kDeviceId = "deviceId";
constexpr const char* kAccountVersion = "accountVersion";

/// A body without a device id speaks for a device that has none.
std::string deviceOf(const Fields& request) {
    return request.has(kDeviceId) ? request.text(kDeviceId) : "";
}

Refusal heldElsewhere() {
    return {Code::HeldElsewhere, "the account is held by another device"};
}

/// A match's verdict, which the relay's referee alone writes, into both players' profiles.
bool namesAVerdict(const Json& changes) {
    return changes.contains("WhoWinner") || changes.contains("WhoWinnerMatch");
}

Json rowOf(const Standing& standing) {
    return {{"rank", standing.rank},     {"playerName", standing.name},         {"value", standing.value},
            {"userId", standing.userId}, {"playerimagevalue", standing.avatar}, {"fb_id", standing.socialId}};
}

/// The game takes a fetched item on trust, so a damaged one must never replace a sound one.
StorageItem checkedItem(const Fields& fields) {
    StorageItem item{fields.text("key"), fields.text("data", Fields::kLongText), fields.text("checksum")};
    if (item.checksum != std::to_string(crc32Of(item.data))) Fields::refuse("checksum");
    return item;
}

}  // namespace

PlayerCalls::PlayerCalls(SQLite::Database& database, const Clock& clock, Json configuration)
    : profiles_(database),
      storage_(database),
      leaderboards_(database),
      clock_(clock),
      configuration_(std::make_shared<const Json>(std::move(configuration))) {}

Json PlayerCalls::welcome(const Fields& request) {
    const UserId user = request.integer("userId") == kNoUser ? registerNewPlayer(request) : request.userId();
    if (profiles_.wasDeleted(user)) return accepted({{"Profile", refused(Code::ProfileDeleted, kDeleted)}});

    admit(user, deviceOf(request));
    Json reply = accepted({{"Profile", accepted(profileOf(user))}, {"Config", accepted(*configuration_)}});
    reply["GlobalVersion"] = storage_.version(user);
    reply["AccountVersion"] = profiles_.version(user);
    return reply;
}

Json PlayerCalls::getProfile(const Fields& request) {
    const UserId user = request.userId();
    requireExisting(user);
    Json reply = accepted(profileOf(user));
    reply["AccountVersion"] = profiles_.version(user);
    return reply;
}

Json PlayerCalls::updateProfile(const Fields& request) {
    const UserId user = request.userId();
    const std::string device = deviceOf(request);
    const Json changes = attributesIn(request);
    if (namesAVerdict(changes)) throw Refusal(Code::Malformed, "a match's verdict is the server's to write");
    admit(user, device);

    Json attributes = profiles_.attributes(user);
    const bool holds = profiles_.ownerDevice(user) == device;
    const bool takesOver =
        changes.value("unique_id", Json("")) == device && profiles_.mayTakeOver(user, device);
    if (!holds && !takesOver) throw heldElsewhere();

    const auto owner = profiles_.ownerOfSocialId(changes.value("fb_id", ""));
    if (owner && *owner != user) {
        // Kept although the update is refused: the device may now take that account over.
        profiles_.grantTakeover(*owner, device);
        return Refusal::socialIdTaken(*owner).reply();
    }

    attributes.update(changes);
    profiles_.save(user, attributes);
    if (takesOver) profiles_.endTakeovers(user);
    return acceptedChange(user, request);
}

/// Succeeds also when there is nothing to delete: the game clears its own data only on success.
Json PlayerCalls::deleteProfile(const Fields& request) {
    const UserId user = request.userId();
    const std::string device = deviceOf(request);
    if (!profiles_.exists(user)) return accepted();
    if (profiles_.ownerDevice(user) != device && !profiles_.mayTakeOver(user, device)) throw heldElsewhere();
    profiles_.remove(user);
    return accepted();
}

Json PlayerCalls::storeData(const Fields& request) {
    const UserId user = request.userId();
    std::vector<StorageItem> items;
    for (const Fields& item : request.children("data")) items.push_back(checkedItem(item));
    admit(user, deviceOf(request));
    requireHolder(user, request);
    storage_.store(user, items);
    return acceptedChange(user, request);
}

Json PlayerCalls::fetchData(const Fields& request) {
    const UserId user = request.userId();
    Json items = Json::object();
    for (const std::string& key : request.texts("keys")) {
        const auto item = storage_.fetch(user, key);
        if (item) items[key] = {{"key", key}, {"data", item->data}, {"checksum", item->checksum}};
    }
    if (items.empty()) throw Refusal(Code::Unknown, "nothing is stored under those keys");
    return accepted(std::move(items));
}

Json PlayerCalls::updateAndGetLeaderboard(const Fields& request) {
    const UserId user = request.userId();
    const auto board = Board::find(request.integer("leaderboardId"), clock_.utcMillis());
    if (!board) Fields::refuse("leaderboardId");
    const auto count = static_cast<int>(request.integer("top", 0, kMaxTop));
    admit(user, deviceOf(request));
    requireHolder(user, request);

    // A device names each report that a daily board adds up, so that one sent again is booked once.
    const std::string report = request.has("reportId") ? request.text("reportId") : "";
    Json reply = acceptedChange(user, request);
    reply["mine"] = rowOf(
        leaderboards_.report(*board, user, request.playerName("playerName"), request.count("value"), report));
    reply["top"] = Json::array();
    for (const Standing& standing : leaderboards_.top(*board, count)) reply["top"].push_back(rowOf(standing));
    return reply;
}

UserId PlayerCalls::registerNewPlayer(const Fields& request) {
    Json attributes = defaultAttributes();
    if (request.has("data")) attributes.update(attributesIn(request.child("data")));
    // Two accounts meet only through an update's 208, which the game answers with a merge.
    if (profiles_.ownerOfSocialId(attributes.value("fb_id", ""))) attributes["fb_id"] = "";
    if (attributes["unique_id"] == "") attributes["unique_id"] = deviceOf(request);

    const UserId user = profiles_.unusedId();
    profiles_.save(user, attributes);
    profiles_.setVersion(user, Profiles::kVersionRegistered);
    return user;
}

/// Registers an id from another server afresh, to the device that names it, at a version that tells
/// that device to send its whole copy. It stays the same id: a game that has one takes no other.
void PlayerCalls::admit(UserId user, const std::string& device) {
    if (profiles_.wasDeleted(user)) throw Refusal(Code::ProfileDeleted, kDeleted);
    if (profiles_.exists(user)) return;
    Json attributes = defaultAttributes();
    attributes["unique_id"] = device;
    profiles_.save(user, attributes);
}

void PlayerCalls::requireHolder(UserId user, const Fields& request) const {
    if (profiles_.ownerDevice(user) != deviceOf(request)) throw heldElsewhere();
}

/// The account's version moves to the number that the device gave its change, or on by one where the
/// device numbers none. It never moves back: of two changes that overtook each other, the later
/// number stands.
Json PlayerCalls::acceptedChange(UserId user, const Fields& request) {
    const int stored = profiles_.version(user);
    const int moved = request.has(kAccountVersion)
                          ? std::max(stored, request.count(kAccountVersion))
                          : stored + (stored < std::numeric_limits<int>::max() ? 1 : 0);
    profiles_.setVersion(user, moved);
    Json reply = accepted();
    reply["AccountVersion"] = moved;
    return reply;
}

void PlayerCalls::requireExisting(UserId user) const {
    if (profiles_.wasDeleted(user)) throw Refusal(Code::ProfileDeleted, kDeleted);
    if (!profiles_.exists(user)) throw Refusal(Code::Unknown, "there is no such profile");
}

Json PlayerCalls::profileOf(UserId user) const {
    Json profile = profiles_.attributes(user);
    profile["userId"] = user;
    return profile;
}

}  // namespace tallowby::server

#include "server/api/player_calls.h"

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

    admit(user);
    Json reply = accepted({{"Profile", accepted(profileOf(user))}, {"Config", accepted(*configuration_)}});
    reply["GlobalVersion"] = storage_.version(user);
    return reply;
}

Json PlayerCalls::getProfile(const Fields& request) {
    const UserId user = request.userId();
    requireExisting(user);
    return accepted(profileOf(user));
}

Json PlayerCalls::updateProfile(const Fields& request) {
    const UserId user = request.userId();
    const Json changes = attributesIn(request);
    admit(user);

    const auto owner = profiles_.ownerOfSocialId(changes.value("fb_id", ""));
    if (owner && *owner != user) throw Refusal::socialIdTaken(*owner);

    Json attributes = profiles_.attributes(user);
    attributes.update(changes);
    profiles_.save(user, attributes);
    return accepted();
}

/// Succeeds also when there is nothing to delete: the game clears its own data only on success.
Json PlayerCalls::deleteProfile(const Fields& request) {
    profiles_.remove(request.userId());
    return accepted();
}

Json PlayerCalls::storeData(const Fields& request) {
    const UserId user = request.userId();
    std::vector<StorageItem> items;
    for (const Fields& item : request.children("data")) items.push_back(checkedItem(item));
    admit(user);
    storage_.store(user, items);
    return accepted();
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
    admit(user);

    // A device names each report that a daily board adds up, so that one sent again is booked once.
    const std::string report = request.has("reportId") ? request.text("reportId") : "";
    Json reply = accepted();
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

    const UserId user = profiles_.unusedId();
    profiles_.save(user, attributes);
    return user;
}

/// Registers an id from another server afresh. It stays the same id: a game that has one takes no other.
void PlayerCalls::admit(UserId user) {
    if (profiles_.wasDeleted(user)) throw Refusal(Code::ProfileDeleted, kDeleted);
    if (!profiles_.exists(user)) profiles_.save(user, defaultAttributes());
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

#include "backend/replies/dispatch.h"

#include "backend/cloud_storage.h"
#include "backend/leaderboard/board_calls.h"
#include "backend/replies/account_merge.h"
#include "backend/replies/reply.h"
#include "backend/replies/welcome_sync.h"
#include "backend/replies/whole_copy.h"
#include "backend/requests/account_version.h"
#include "backend/rooms/match_verdict.h"
#include "backend/rooms/room_chain.h"
#include "backend/standing_updates.h"
#include "contracts/menu.h"
#include "platform/log.h"

namespace tallowby {
namespace {

void finishDeletingData(const Reply& reply) {
    if (reply.accepted()) return menuRequests().ClearLoacalData.raise();
    logDebug("##### NEW ####  DeActive_LoadingPanel JSon not get HttpRequest ");
    menuRequests().DeActive_LoadingPanel.raise();
}

void actOn(HTTP_STATE state, const Reply& reply, Owner& owner) {
    using enum HTTP_STATE;

    // These also act on a refusal.
    switch (state) {
        case WELCOME_API:
            if (!reply.accepted() || !syncWithWelcome(reply)) reportFailedWelcome();
            return;
        case UPDATE_PROFILE_FBID: return finishProfileUpdate(reply);
        case DELETE_PROFILE_API_DEBUG: return finishDeletingData(reply);
        case UPDATE_CHALLENGE_GLOBAL_LEADERBOARD:
        case UPDATE_CHALLENGE_TODAY_LEADERBOARD:
        case UPDATE_MULTIPLAYER_GLOBAL_LEADERBOARD:
        case UPDATE_MULTIPLAYER_TODAY_LEADERBOARD: return applyBoardReply(state, reply);
        case FETCH_ROOM_DETAILS_FROMID:
        case FETCH_ROOM_DETAILS_FROMUSERID:
        case FETCH_ROOM_DETAILS_FORJOINCREATE_FROMUSERID:
        case UPDATE_ROOM_FORJOINCREATE_DETAILS:
        case TIME_API_JOIN_AND_CREATE_ROOM:
        case GET_PROFILE_FORJOINCREATE_API: return continueRoomChain(state, reply, owner);
        case GET_MATCH_VERDICT: return followVerdictReply(reply);
        default: break;
    }

    if (!reply.accepted()) {
        if (state == FETCH_DATA_API) forgetWaitingCopy();
        return;
    }
    switch (state) {
        case GET_PROFILE_API: return mergeWithFoundProfile(reply);
        case DELETE_PROFILE_API: return claimFreedSocialId();
        case STORE_DATA_API: return finishCatalogueStore();
        case FETCH_DATA_API: return applyFetchedCopy(reply.data());
        case UPDATE_PROFILE_UUID: return finishTakeover();
        default: return;
    }
}

bool isHeldElsewhere(const Reply& reply) {
    const auto code = reply.root.find("Code");
    return !reply.accepted() && code && code->text() == std::to_string(refusal::kHeldElsewhere);
}

}  // namespace

bool dispatchReply(HTTP_STATE state, const JsonReader& root, Owner& owner) {
    const Reply reply(root);
    if (isHeldElsewhere(reply)) {
        // Another device holds the account now: this one gives it up at once, not at its next start.
        // Its own report of that is refused in the same way.
        logWarning("The backend refused {}: another device holds the account", nameOf(state));
        if (state != HTTP_STATE::UPDATE_PROFILE_DEVICE_CHANGE) yieldToOtherDevice();
        return false;
    }
    if (reply.accepted() && isAccountChange(state)) {
        if (const auto version = versionIn(root)) acknowledgeVersion(*version);
    }
    // The profile's own update says why where it is finished. Any refusal that the game does not act
    // on is worth support's eyes: a request that the backend found malformed or too large, say.
    if (!reply.accepted() && state != HTTP_STATE::UPDATE_PROFILE_FBID) {
        const auto code = reply.root.find("Code");
        const bool actedOn = code && (code->text() == std::to_string(refusal::kSocialIdTaken) ||
                                      code->text() == std::to_string(refusal::kNoRoom) ||
                                      code->text() == std::to_string(kNotYetJudged));
        if (!actedOn)
            logWarning("The backend refused {} with code {}: {}", nameOf(state), code ? code->text() : "none",
                       reply.reason());
    }
    actOn(state, reply, owner);
    return reply.accepted();
}

}  // namespace tallowby

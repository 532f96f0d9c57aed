/*
 * Looks up the limits of the scoring windows for a level and a ball type. The list that
 * `setHitAreaSetting` stored goes first, then the remote configuration's, and the packaged areas
 * step in when the entry for the level is incomplete.
 */
#include "batting/play/hit_area_manager.h"

#include "batting/rules/ball_flight.h"
#include "contracts/game_events.h"
#include "player/config/json_data_handler.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

// With three areas, levels 3 and -1 both give area 0. An empty list makes `at` throw, so callers
// check for that first.
const HITTINGAREA& areaOfLevel(const std::vector<HITTINGAREA>& areas, int level) {
    return areas.at(level >= 0 && level < std::ssize(areas) ? level : 0);
}

}  // namespace

bool isComplete(const HITTINGAREA& area) {
    return std::ssize(area.startXmax) >= kBallTypes && std::ssize(area.startXmin) >= kBallTypes;
}

HitAreaManager::HitAreaManager(Node& node) : Behaviour(node) {
    listenWhileShown(GameEvents::instance().OnReceivedJsonData, [this] { OnReceivedJsonData(); });
}

std::vector<HITTINGAREA>& HitAreaManager::hittingAreas() {
    return tuned_ ? tuned_->hittingAreas : JsonDataHandler::instance().GetHittingAreaSetting();
}

WindowLimits HitAreaManager::limitsFor(int level, int ballType) {
    const std::vector<HITTINGAREA>& areas = hittingAreas();
    const bool usable = !areas.empty() && isComplete(areaOfLevel(areas, level));
    const HITTINGAREA& area = areaOfLevel(usable ? areas : packaged_, level);
    // Ball types count from 1: type 1 reads index 0, and type 0 throws.
    return {area.startXmax.at(ballType - 1), area.startXmin.at(ballType - 1), area.runAreaPercent};
}

WindowLimits HitAreaManager::limitsForPlayer(int ballType) {
    return limitsFor(EconomyManager::instance().level(), ballType);
}

}  // namespace tallowby

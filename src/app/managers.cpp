/*
 * Brings the game's long-lived objects into being in one fixed sequence, which the main menu's
 * builder runs before it attaches anything of its own. Since this happens on every visit, each
 * step has to bear being repeated.
 */
#include "app/managers.h"

#include "app/stand_ins/desktop_services.h"
#include "backend/http_request_handler.h"
#include "batting/challenge/challenges_values.h"
#include "batting/play/hit_area_manager.h"
#include "collection/bags/bag_reward_system.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "frame/persistent_objects.h"
#include "frame/save_notice.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/config/json_data_handler.h"
#include "player/displays/coin_adder.h"
#include "player/profile/ip_tracker.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/ad_mob_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/ads/fallback_ads_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/sharing/settings_sharing.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {

void createManagers() {
    // The outside services come first, so that they exist before the ad, notification and social
    // managers further down.
    ensureDesktopServices();
    // The record is loaded before the managers are made, so one that reads it on creation finds
    // the loaded values.
    SaveLoad::Load();
    // The call is made on whatever object comes back, new or old, so the ratio is applied on each
    // visit. The refresh of CIPTracker below works the same way.
    ensurePersistent<CheckAspectRatio>().ChangeAspectRatio();
    ensurePersistent<AudioManager>();
    ensureForProcess<JsonDataHandler>();
    ensurePersistent<HitAreaManager>();
    ensurePersistent<TimerRewardsEngine>();
    ensurePersistent<EconomyManager>();
    ensurePersistent<PlayerProfileManager>();
    ensurePersistent<CIPTracker>().refresh();
    ensureForProcess<CoinAdder>();
    ensureForProcess<LevelUpCoinAdder>();
    ensureForProcess<SaveNotice>();
    ensurePersistent<BatNGlovesUpgradeManager>();
    ensurePersistent<BagRewardSystem>();
    ensurePersistent<BagSlotManager>();
    // The manager gets a function rather than a number, so the remaining time is worked out when
    // asked for. BagSlotManager has to be created ahead of it.
    ensurePersistent<NotificationManager>([] { return BagSlotManager::instance().KitBagremainingTime(); });
    ensurePersistent<AdMobManager>();
    ensurePersistent<FallbackAdsManager>();
    ensurePersistent<ChallengesValues>();
    ensurePersistent<AllAdsController>();
    ensurePersistent<HttpRequestHandler>();
    ensurePersistent<FacebookLoginScript>();
    ensurePersistent<SettingsSharing>();
}

}  // namespace tallowby

#include "app/managers.h"

#include "backend/http_request_handler.h"
#include "collection/bags/bag_reward_system.h"
#include "collection/bags/bag_slot_manager.h"
#include "collection/bats/catalogue.h"
#include "frame/aspect_ratio.h"
#include "frame/audio_manager.h"
#include "frame/persistent_objects.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/config/json_data_handler.h"
#include "player/displays/coin_adder.h"
#include "player/profile/ip_tracker.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"
#include "services/social/facebook_login_script.h"

namespace tallowby {

void createManagers() {
    SaveLoad::Load();
    ensurePersistent<CheckAspectRatio>().ChangeAspectRatio();
    ensurePersistent<AudioManager>();
    ensureForProcess<JsonDataHandler>();
    ensurePersistent<TimerRewardsEngine>();
    ensurePersistent<EconomyManager>();
    ensurePersistent<PlayerProfileManager>();
    ensurePersistent<CIPTracker>().refresh();
    ensureForProcess<CoinAdder>();
    ensureForProcess<LevelUpCoinAdder>();
    ensurePersistent<BatNGlovesUpgradeManager>();
    ensurePersistent<BagRewardSystem>();
    ensurePersistent<BagSlotManager>();
    ensurePersistent<AllAdsController>();
    ensurePersistent<HttpRequestHandler>();
    ensurePersistent<FacebookLoginScript>();
}

}  // namespace tallowby

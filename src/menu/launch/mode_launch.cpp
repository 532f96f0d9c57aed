/*
 * Takes the player from the main panel to a Challenge, the lobbies or the bats, stopping where a
 * check fails. A Challenge runs in two stages: the pre-game panel opens first, and playing then
 * goes through an interstitial before the scene loads. What is to be played is passed on in the
 * shared match setup, while the menu state says where the bat screen was opened from, so that
 * closing it can lead back there.
 */
#include "menu/launch/mode_launch.h"

#include "batting/challenge/challenges_values.h"
#include "contracts/analytics.h"
#include "contracts/match_setup.h"
#include "contracts/scenes.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/countdown.h"
#include "frame/toast.h"
#include "menu/home/main_panel.h"
#include "menu/launch/pre_game_panel.h"
#include "menu/shell/back_key.h"
#include "menu/shell/navigation.h"
#include "player/config/json_data_handler.h"
#include "player/profile/player_profile_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

constexpr int kSafetyTicks = 10;

}  // namespace

// A country other than the one with cities stands for itself: 3 gives country 3. For the one with
// cities the city's number is used, and isCountrySelected tells which list selectTeamNumber refers
// to.
void applyProfileSide() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    const bool isCountry = profile.PlayerSelectedCountry() != kCountryWithCities;
    matchSetup().isCountrySelected = isCountry;
    matchSetup().selectTeamNumber =
        isCountry ? profile.PlayerSelectedCountry() : profile.PlayerSelectedCity();
}

Task LoadingTimerWait(Callback goAhead) {
    // The callback is moved into the tick handler, since the countdown goes on after this function
    // returns.
    return countdown(kSafetyTicks, [goAhead = std::move(goAhead)](int left) {
        if (left == 0) goAhead();
    });
}

ModeLaunch::ModeLaunch(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    using enum MenuState;
    for (const MenuState state : {BatsFromChallenge, BatsFromMultiplayer, BatsFromMain}) {
        menu.backKey().serve(state, [this] { Close_BatNGlovesUpdatePanel(); });
    }
}

void ModeLaunch::Button_Challenge() {
    playClick();
    if (!requireNetwork()) return;
    menu_.setGameState(MenuState::PreGame);
    matchSetup().gameType = GameType::Challenge;
    menu_.mainPanel().view().characterCamera.hide();
    menu_.preGame().Button_OpenGamePlayPowerUpPanel(PreGameKind::Challenge);
    applyProfileSide();
}

// The setup is written before the ad, because the continuation only stops the timer and loads the
// scene.
void ModeLaunch::Button_Play_Challenge() {
    ChallengesValues::instance().SelectChallenge();
    ChallengesValues::instance().writeMatchSetup();
    menu_.stage().AdLoadingpanel().show();
    // Before the ad call, because the continuation can come during it.
    loadingCorutine2.replace(start(LoadingTimerWait([] { AllAdsController::instance().AfterWatchAd(); })));
    AllAdsController::instance().ShowInterstialAds(
        true, false, ShowAdState::challengeProceed,
        whileAlive([this] { GoAheadAfterAdofChallengeProceed(); }));
    FirebaseEventManager::FirebaseCallEventStrings(EventName::interstitial_shown,
                                                   ParameterName::Interstitial_ad, "pre_challenge");
}

void ModeLaunch::GoAheadAfterAdofChallengeProceed() {
    // Stops the timer first, so that it can't call AfterWatchAd() once the scene is on its way.
    loadingCorutine2.cancel();
    app().scenes().load(scene::kChallenge);
}

void ModeLaunch::Button_Multiplayer() {
    playClick();
    if (!requireNetwork()) return;
    JsonDataHandler& config = JsonDataHandler::instance();
    if (!config.pIsSyncedWithServer()) return showToast(toast::kNotSynced);
    // Only an outdated game with a forced update is held here; one with an optional update goes on
    // to the lobbies.
    if (config.isOutdated() && config.GetUpdateData().forceUpdate == 1) {
        return menu_.navigation().ActivePanel(MenuPanel::ForcedUpdate);
    }
    showLobbies();
}

void ModeLaunch::showLobbies() {
    matchSetup().gameType = GameType::Multiplayer;
    menu_.navigation().open(MenuPanel::Lobbies, MenuState::Lobbies);
    applyProfileSide();
}

void ModeLaunch::OpenBatSystem() {
    playClick();
    menu_.navigation().open(MenuPanel::Bats, MenuState::BatsFromMain);
}

void ModeLaunch::Open_BatNGlovesUpdatePanel(MenuState state) {
    if (state != MenuState::BatsFromMain) menu_.preGame().Button_CloseGamePlayPowerUpPanel();
    menu_.navigation().open(MenuPanel::Bats, state);
}

void ModeLaunch::Close_BatNGlovesUpdatePanel() {
    // Read before GotoMainMenu(), as the way back depends on the state the screen was opened with.
    const MenuState openedFrom = menu_.gameState();
    if (!menu_.navigation().isOn(MenuPanel::Bats)) return;
    menu_.navigation().GotoMainMenu();
    // This repeats the network check, so a player who has gone offline meanwhile stays on the main
    // menu.
    if (openedFrom == MenuState::BatsFromChallenge) Button_Challenge();
    if (openedFrom == MenuState::BatsFromMultiplayer) menu_.preGame().openForSelectedLobby();
}

}  // namespace tallowby

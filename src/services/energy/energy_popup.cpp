/*
 * Drives the energy refill popup: what its two offers cost, what they do, and how the energy
 * reaches the wallet. open() fills the view, onFrame() keeps it current while it shows, and a
 * repeating job looks after the video button. A refill has to pass beginRefill() before anything
 * is spent or shown. Its energy then arrives through AddLifeButtonClicked(), or goes straight to
 * the wallet when a video has outlived the popup.
 */
#include "services/energy/energy_popup.h"

#include <fmt/core.h>

#include "contracts/analytics.h"
#include "engine/app.h"
#include "frame/audio_manager.h"
#include "frame/toast.h"
#include "player/clocks/timer_rewards_engine.h"
#include "player/wallet/economy_manager.h"
#include "services/ads/all_ads_controller.h"

namespace tallowby {
namespace {

using enum EnergyPopupKind;

constexpr int kStep = RewardManager::SUPPLIES_REWARD;
constexpr int kMatchDiamonds = 10;
constexpr int kPracticeStepCoins = 10;
constexpr int kPracticeRefillCoins = 100;
constexpr int kPracticeFreeCoins = 500;
constexpr double kFirstVideoCheck = 2;
constexpr double kVideoCheckPeriod = 5;

EconomyManager& wallet() {
    return EconomyManager::instance();
}

bool offersVideo(EnergyPopupKind kind) {
    return kind == Menu || kind == Challenge;
}

// Menu and Challenge take their price from the wallet, the other two have fixed ones. The price is
// worked out again at the purchase, not read from the label.
int stepPrice(EnergyPopupKind kind) {
    if (kind == Practice) return kPracticeStepCoins;
    return kind == Match ? kMatchDiamonds : wallet().reduceDiamondForEnergy;
}

void logEnergyEarned(std::string_view source) {
    FirebaseEventManager::FirebaseCallEventStrings(EventName::earn_energy, ParameterName::energy, source);
}

}  // namespace

EnergyPopup::EnergyPopup(Node& parent, EnergyPopupKind kind, int layer)
    : Behaviour(parent), kind_(kind), view_(parent, kind, layer) {
    listen(view_.popup.closeButton().clicked, [this] { close(); });
    listen(view_.cancelButton.clicked, [this] { Button_Cancel(); });
    listen(view_.paidOffer.button.clicked, [this] { Button_Get1Energy(); });
    // In Practice the second offer sells a full refill; in the other kinds it goes to
    // Button_WatchAdVideo(), which in a match gives its step without a video.
    listen(view_.secondOffer.button.clicked,
           [this] { kind_ == Practice ? Button_RefillEnergy() : Button_WatchAdVideo(); });
    for (const EnergyOffer* offer : {&view_.paidOffer, &view_.secondOffer}) {
        listen(offer->blurButton.clicked, [this] {
            playClick();
            view_.showFullNotice();
        });
    }
    listen(view_.freeCoinsButton.clicked, [] {
        playClick();
        wallet().AddCoins(kPracticeFreeCoins);
    });
    if (kind_ == Practice) view_.secondOffer.setPrice(kPracticeRefillCoins);
}

void EnergyPopup::open() {
    view_.popup.show();
    view_.notEnoughPopup.hide();
    view_.paidOffer.setPrice(stepPrice(kind_));
    if (offersVideo(kind_)) {
        Active_AdVideoButton();
        // The direct call before this sets the button at once, since the job first runs after 2
        // seconds and then every 5.
        videoRefresh_.replace(every(kFirstVideoCheck, kVideoCheckPeriod, [this] { Active_AdVideoButton(); }));
    }
    // Comes after the video check, because showFull() reads whether the button is active to choose
    // the text in its place.
    refresh();
}

void EnergyPopup::hide() {
    view_.popup.hide();
    videoRefresh_.cancel();
}

void EnergyPopup::close() {
    playClick();
    hide();
    closed.raise();
}

void EnergyPopup::Button_Cancel() {
    playClick();
    view_.notEnoughPopup.hide();
}

void EnergyPopup::onFrame() {
    if (isOpen()) refresh();
}

void EnergyPopup::refresh() {
    // The clock first: asking for its text credits the energy that is due.
    view_.currentEnergyTimeText.setText(
        TimerRewardsEngine::instance().getCurrentTimeText(TimerRewardsEngine::ENERGY));
    view_.showEnergy(wallet().energy(), wallet().maxEnergy());
    view_.paidOffer.showFull(wallet().IsEnergyFull());
    view_.secondOffer.showFull(wallet().IsEnergyFull());
}

void EnergyPopup::Active_AdVideoButton() {
    // Both are needed: a video that is ready and one left in the energy allowance.
    view_.secondOffer.button.setActive(isRewardedVideoReady() &&
                                       AllAdsController::instance().AdShowEnergyIsAvailable());
}

bool EnergyPopup::beginRefill() const {
    playClick();
    // A Challenge lets the notice on show run out, where the menu starts it over.
    if (kind_ == Challenge && !platform().network().reachable() &&
        ToastMessageHandler::instance().isShowing())
        return false;
    // Practice and Match offer no video and skip the network check. Full energy stops every kind,
    // so nobody is charged when there is no room for energy.
    return (!offersVideo(kind_) || requireNetwork()) && !wallet().IsEnergyFull();
}

void EnergyPopup::Button_Get1Energy() {
    if (!beginRefill()) return;
    const int price = stepPrice(kind_);
    // The payment is itself the test: on false the method ends before any energy is added.
    // Challenge and Match then open this popup's own notice, and Practice opens none here.
    if (!(kind_ == Practice ? wallet().ReduceCoins(price) : wallet().ReduceDiamonds(price))) {
        if (kind_ == Challenge || kind_ == Match) Open_NotEnoughPopup();
        return;
    }
    if (kind_ == Menu) {
        FirebaseEventManager::LogEventSpendDiamondCurrency(CurrencyType::gems, price,
                                                           CurrencyPlacement::increase_energy);
        logEnergyEarned(fmt::format("diamond_{}", price));
    }
    AddLifeButtonClicked(kStep);
}

void EnergyPopup::Button_RefillEnergy() {
    // The order of the two tests matters, as coins may be taken only after beginRefill() has
    // agreed.
    if (beginRefill() && wallet().ReduceCoins(kPracticeRefillCoins))
        AddLifeButtonClicked(wallet().maxEnergy());
}

void EnergyPopup::Button_WatchAdVideo() {
    if (!beginRefill()) return;
    if (kind_ == Match) return AddLifeButtonClicked(kStep);
    // Hidden at once so that a second tap cannot ask for another video; a later
    // Active_AdVideoButton() brings it back if one is still on offer.
    view_.secondOffer.button.hide();
    // The callback carries its own copy of the kind and a reference that can turn null, as the
    // scene may go while the video plays.
    AllAdsController::instance().ShowRewardsAds(
        kind_ == Menu ? ShowVideoAdState::energyVideo : ShowVideoAdState::energyVideoChallenge,
        [popup = Ref(*this), kind = kind_] { AddEnergyAfterWatchVideo(kind, popup.get()); });
}

void EnergyPopup::AddEnergyAfterWatchVideo(EnergyPopupKind kind, EnergyPopup* popup) {
    if (kind == Menu) logEnergyEarned("ad_watch");
    FirebaseEventManager::FirebaseCallEventStrings(EventName::rewarded_shown, ParameterName::Rewarded_ad,
                                                   "energy_increase");
    popup ? popup->AddLifeButtonClicked(kStep) : wallet().AddEnergy(kStep);
}

void EnergyPopup::AddLifeButtonClicked(int amount) {
    const int before = wallet().energy();
    wallet().AddEnergy(amount);
    refresh();
    // Shows what the wallet really gained, not what was asked for: if 28 grows to 30 after a
    // refill of 30, the text says +2, and with no gain nothing plays.
    if (wallet().energy() > before) view_.playAddedEnergy(wallet().energy() - before);
}

}  // namespace tallowby

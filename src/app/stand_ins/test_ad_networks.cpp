/*
 * Serves both kinds of ad network with test ads that one shared TestAdPlayer plays. A TestAd
 * becomes loaded or fails after a set delay, can be shown once per load, and turns the player's
 * single watched flag into the events of its format. TestPlacementAds keeps no ad object and maps
 * the same flag to a PlacementResult.
 */
#include "app/stand_ins/test_ad_networks.h"

#include "engine/app.h"
#include "services/ads/fallback_ads_manager.h"

namespace tallowby {
namespace {

void report(const Callback& handler) {
    if (handler) handler();
}

class TestAd final : public Ad, private Owner {
public:
    TestAd(TestAdPlayer& player, AdFormat format, std::string_view unitId, AdEvents events)
        : player_(player), format_(format), unitId_(unitId), events_(std::move(events)) {
        afterReal(settings().number("testAds.loadSeconds"), [this] {
            loaded_ = TestAdPlayer::fills(unitId_);
            report(loaded_ ? events_.loaded : events_.failedToLoad);
        });
    }

    bool isLoaded() const override { return loaded_; }

    // The reports belong to the player and carry copies, because this ad may be replaced meanwhile.
    void show() override {
        const bool rewarded = format_ == AdFormat::Rewarded;
        const auto ended = [events = events_, rewarded](bool watched) {
            if (rewarded && watched) report(events.earnedReward);
            report(events.closed);
        };
        // The load is spent before the player is asked, so an ad that fails to open cannot be
        // shown again. An ad that is not loaded never reaches the player.
        const bool opened = std::exchange(loaded_, false) && player_.play(format_, unitId_, ended);
        player_.afterReal(0, [events = events_, adapter = "TestAdapter:" + unitId_, opened, rewarded] {
            // A rewarded ad that did not open reports failedToShow, while an interstitial stays
            // silent.
            if (!opened) return rewarded ? report(events.failedToShow) : void();
            report(events.opening);
            if (events.paid)
                events.paid({.micros = 0, .currencyCode = "USD", .precision = "Unknown"}, adapter);
        });
    }

private:
    TestAdPlayer& player_;
    AdFormat format_;
    std::string unitId_;
    AdEvents events_;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<Ad> TestUnitAds::load(AdFormat format, std::string_view unitId, AdEvents events) {
    logDebug("Test ad requested: {}", unitId);
    return std::make_unique<TestAd>(player_, format, unitId, std::move(events));
}

void TestPlacementAds::show(std::string_view placement, std::function<void(PlacementResult)> ended) {
    const bool rewarded = placement == FallbackAdsManager::myVideoAdPlacementId;
    const bool opened = player_.play(
        rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, placement,
        [ended](bool watched) { ended(watched ? PlacementResult::Finished : PlacementResult::Skipped); });
    // The player never calls its handler when play returns false, so the failure has to be
    // reported from here.
    if (!opened) player_.afterReal(0, [ended] { ended(PlacementResult::Failed); });
}

}  // namespace tallowby

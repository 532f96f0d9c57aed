/*
 * Declares two ad networks that hold the same kind of player by reference, so the player must
 * outlive them and the ads they load.
 */
#pragma once

#include "app/stand_ins/test_ad_player.h"

namespace tallowby {

class TestUnitAds final : public UnitAdNetwork {
public:
    explicit TestUnitAds(TestAdPlayer& player) : player_(player) {}

    void initialise(std::string_view) override {}
    std::unique_ptr<Ad> load(AdFormat format, std::string_view unitId, AdEvents events) override;

private:
    TestAdPlayer& player_;
};

class TestPlacementAds final : public PlacementAdNetwork {
public:
    explicit TestPlacementAds(TestAdPlayer& player) : player_(player) {}

    void initialise(std::string_view, bool) override { initialised_ = true; }
    // False until initialise has run; after that the reachable network and the testAds.noFill
    // setting decide at each call.
    bool isReady(std::string_view placement) const override {
        return initialised_ && TestAdPlayer::fills(placement);
    }
    void show(std::string_view placement, std::function<void(PlacementResult)> ended) override;

private:
    TestAdPlayer& player_;
    bool initialised_ = false;
};

}  // namespace tallowby

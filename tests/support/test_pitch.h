#pragma once

#include "batting/play/batting_engine.h"
#include "support/game_test.h"

namespace tallowby {

/// One delivery with nothing left to chance.
struct Delivery {
    static constexpr float kLeave = -100;

    int type = 1;
    /// 0 for an ordinary ball.
    float bonusBounce = 0;
    /// The tap comes in the first frame that finds the ball at or past this x.
    float tapAt = kLeave;
    int forceY = 0;
    /// Degrees into the hand's sweep; none keeps the hand out of the way.
    std::optional<float> handSweep{};
    /// Degrees a physics step, for a hand that swings from there; none holds it still.
    std::optional<float> handStep{};
};

/// The real field and engine with no mode around them, for sweeping many deliveries quickly.
class TestPitch {
public:
    /// For GameSetup::firstScene.
    static void buildScene(Node& root);
    /// Every force of the three tables, with the class that draws it.
    static std::vector<std::pair<HitType, int>> allForces();

    /// The frames take these lengths in turn.
    TestPitch(HeadlessGame& game, std::vector<double> frameSeconds);

    /// Each gives every outcome that was reported until both balls were gone.
    std::vector<Outcome> play(const Delivery& delivery);
    std::vector<Outcome> replay(const BallRecord& record);

    const BallRecord& lastRecord() const { return engine_->record(); }

private:
    Field& replaceEngine(BattingRules rules);
    std::vector<Outcome> runOut();

    HeadlessGame& game_;
    std::vector<double> frameSeconds_;
    std::size_t frames_ = 0;
    int contacts_ = 0;
    Ref<BattingEngine> engine_;
    std::vector<Outcome> outcomes_;
};

}  // namespace tallowby

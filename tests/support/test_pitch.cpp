#include "support/test_pitch.h"

#include "app/managers.h"
#include "batting/field/layout.h"

namespace tallowby {
namespace {

BatStats startingBat(int bonusPercentage) {
    return {.sixerValue = 10, .reduceStumpHitValue = bonusPercentage, .selectedBatType = "Standard"};
}

constexpr float kHandLyingDown = 180;
/// Just over the life of a bowled ball.
constexpr double kLongestDelivery = 4.1;

Field& fieldOnShow() {
    return dynamic_cast<Field&>(*app().scenes().scene().children().front());
}

}  // namespace

void TestPitch::buildScene(Node& root) {
    createManagers();
    root.add<Field>({});
}

std::vector<std::pair<HitType, int>> TestPitch::allForces() {
    std::vector<std::pair<HitType, int>> forces;
    const ForceTables tables;
    for (const HitType type : {HitType::Six, HitType::Three, HitType::Two}) {
        for (const int force : tables.of(type)) forces.emplace_back(type, force);
    }
    return forces;
}

TestPitch::TestPitch(HeadlessGame& game, std::vector<double> frameSeconds)
    : game_(game), frameSeconds_(std::move(frameSeconds)) {}

Field& TestPitch::replaceEngine(BattingRules rules) {
    if (engine_) engine_->node().destroy();
    Field& field = fieldOnShow();
    auto& engine = app().scenes().scene().add({}).attach<BattingEngine>(field, std::move(rules));
    for (auto* ended : {&engine.ownBallEnded, &engine.replayEnded})
        engine.listen(*ended, [this](const Outcome& outcome) { outcomes_.push_back(outcome); });
    engine.listen(field.decided, [this](Contact) { ++contacts_; });
    engine_ = engine;
    return field;
}

std::vector<Outcome> TestPitch::play(const Delivery& delivery) {
    game_.run([&] {
        const std::vector<int> force{delivery.forceY};
        Field& field = replaceEngine(
            {.bonusBounce = delivery.bonusBounce,
             .handStep = delivery.handStep.value_or(0),
             .forces = {force, force, force},
             .tapped = [this, x = delivery.tapAt] { return engine_->bowledBallX().value_or(99) <= x; }});
        field.playerCatchingHand.setAngle(delivery.handSweep ? field::kHandStartAngle - *delivery.handSweep
                                                             : kHandLyingDown);
        if (delivery.handStep) engine_->PlayHandMovement();
        engine_->takeGuard(startingBat(delivery.bonusBounce > 0 ? 100 : 0), 1);
        engine_->ThrowBall(delivery.type);
    });
    return runOut();
}

std::vector<Outcome> TestPitch::replay(const BallRecord& record) {
    game_.run([&] {
        replaceEngine({});
        engine_->replay(record, startingBat(0));
    });
    return runOut();
}

std::vector<Outcome> TestPitch::runOut() {
    contacts_ = 0;
    const double end = game_.app().time().game + kLongestDelivery;
    while (game_.app().time().game < end && (engine_->isBallInPlay() || engine_->bowledBallX())) {
        game_.app().frame(engine_->isBallInPlay() ? frameSeconds_[frames_++ % frameSeconds_.size()] : 0.3);
    }
    EXPECT_EQ(contacts_, std::ssize(outcomes_)) << "a ball reported twice";
    return std::exchange(outcomes_, {});
}

}  // namespace tallowby

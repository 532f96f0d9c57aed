/*
 * Plays a recorded delivery to its end on an offstage field within one call. The engine's
 * `replayEnded` signal fills a local result, and stepping stops as soon as it is there.
 */
#include "batting/play/replayed_outcome.h"

#include "engine/offstage.h"

namespace tallowby {
namespace {

/// A margin over the longest delivery, should its last step fall a little late.
constexpr double kStepsMargin = 1.5;

}  // namespace

std::optional<Outcome> replayedOutcome(const BallRecord& record, const BattingRules& rules) {
    if (!canReplay(record)) return std::nullopt;
    Offstage stage;
    std::optional<Outcome> ended;
    stage.build([&](Node& root) {
        Field& field = root.add<Field>({});
        field.silence();
        // The rules that shape the delivery are the caller's, but the tap is fixed to false, so
        // live input cannot bat here.
        auto& engine = root.attach<BattingEngine>(field, BattingRules{.bonusBounce = rules.bonusBounce,
                                                                      .handStep = rules.handStep,
                                                                      .forces = rules.forces,
                                                                      .tapped = [] { return false; }});
        engine.listen(engine.replayEnded, [&](const Outcome& outcome) { ended = outcome; });
        engine.replay(record, {});
    });
    const auto mostSteps =
        static_cast<int>(kStepsMargin * BattingEngine::kLongestDeliverySeconds / FrameTime::kPhysicsStep);
    // The cap keeps a delivery that never reports an end from looping forever; the result is then
    // empty.
    for (int step = 0; step < mostSteps && !ended; ++step) stage.step();
    return ended;
}

}  // namespace tallowby

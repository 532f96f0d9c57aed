#pragma once

#include "batting/field/field_trigger.h"
#include "batting/field/layout.h"

namespace tallowby {

/// One board of the tower at the far end of the field. It lights up when the ball arrives.
class ScoringZone : public FieldTrigger {
public:
    ScoringZone(const Place& place, const field::ZoneSpan& span);

    /// The height of the middle of a zone's board, where the node stands.
    static float boardCentre(const field::ZoneSpan& span);

private:
    void showHit(Vec2 ball) override;
    void showNormal() override;

    Node& glow_;
    Node& board_;
    Node& lamp_;
    Node& number_;
};

}  // namespace tallowby

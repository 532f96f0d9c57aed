#pragma once

#include "batting/field/balls.h"
#include "batting/field/rotate_hand.h"
#include "batting/field/window_bars.h"
#include "player/look/change_the_color.h"

namespace tallowby {

/// The ground of every mode with all that stands on it: `root.add<Field>({})`. It launches balls
/// and says where they end; the BattingEngine decides when.
class Field : public WorldSpace {
public:
    explicit Field(const Place& place, std::string handName = "CatchingHand");

    BallController& bowl(const BallFlight& flight);
    /// Replaces the bowled ball by a struck one.
    void strike(BallController& bowled, Vec2 force, HitType type);

    void draw(Painter& painter) const override;

    WindowBars& bars;
    BatsmanFigure& batsman;
    ChangeTheColor& kit;
    RotateHand& playerCatchingHand;
    /// Stands in for the other during a replay.
    RotateHand& opponentCatchingHand;

    /// Raised once for each ball that ends a delivery.
    Event<Contact> decided;

private:
    void addZones();
    void watch(Ball& ball);
    void finishDelivery(Ball& ball, FieldTrigger& trigger);

    Body& pitch_;
    Picture stadium_ = Picture::art("field/stadium");
};

}  // namespace tallowby

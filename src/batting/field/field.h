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

    /// Every pause of play holds the field, and a held field stands still as a whole: the balls,
    /// their lives, the bodies of the world and the fielder's glove. Released, it goes on from
    /// where it stood, so that the pause changes nothing of what the balls then meet.
    void hold(bool held);
    bool isHeld() const { return held_; }
    /// For a field that no one watches: its balls make no sound.
    void silence() { audible_ = false; }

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
    bool held_ = false;
    bool audible_ = true;
    Picture stadium_ = Picture::art("field/stadium");
};

}  // namespace tallowby

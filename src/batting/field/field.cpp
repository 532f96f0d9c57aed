/*
 * Runs a delivery from the bowled ball to its result. The constructor builds the scenery and
 * everything a ball can touch; bowl adds a ball and watches it, and strike swaps that ball for a
 * struck one, watched the same way. When a watched ball arrives at a trigger, finishDelivery lets
 * the trigger react, plays its sound and raises decided, which is how the result leaves the field.
 */
#include "batting/field/field.h"

#include "batting/field/hud_positioner.h"
#include "batting/field/run_colors.h"
#include "batting/field/scoring_zone.h"
#include "batting/field/sparks.h"
#include "batting/field/stumps.h"
#include "engine/app.h"
#include "engine/draw/painter.h"
#include "frame/audio_manager.h"

namespace tallowby {
namespace {

constexpr Vec2 kStadium{1680, 960};
constexpr int kBallLayer = 3;
constexpr float kSlabWidth = 40;
constexpr float kSlabDepth = 2;

/// A solid slab whose top is at that height.
Body& addSlab(Node& world, std::string name, float top) {
    // The node stands on the top edge and the body hangs half its depth below it. The ground, with
    // its top at -3.9, thus fills -5.9 to -3.9.
    return world.add<WorldNode>({.name = std::move(name)}, Vec2{0, top})
        .attach<Body>(BodyShape{.size = {kSlabWidth, kSlabDepth}, .offset = {0, -kSlabDepth / 2}});
}

void playSoundOf(Contact contact) {
    AudioManager& audio = AudioManager::instance();
    switch (contact) {
        case Contact::MissBall: return audio.Play_MissBallSound();
        case Contact::Stumps: return audio.Play_StumpBowledSound();
        case Contact::Hand: return audio.Play_CaughtSound();
        case Contact::Four:
        case Contact::Six: return audio.Play_Six_Four_HitMusic();
        // Ones, twos and threes fall through to here and make no sound.
        default: return;
    }
}

}  // namespace

Field::Field(const Place& place, std::string handName)
    : WorldSpace(place),
      bars(add<WindowBars>({})),
      batsman(add<BatsmanFigure>({.name = "playerAnimator", .at = toLocal(field::kBatsman), .layer = 1})),
      kit(batsman.attach<ChangeTheColor>(batsman)),
      playerCatchingHand(add<RotateHand>({.name = std::move(handName), .layer = 1}, field::kGloveRadius)),
      opponentCatchingHand(add<RotateHand>({.name = "opponentCatchingHand", .layer = 1, .hidden = true},
                                           field::kReplayGloveRadius)),
      pitch_(addSlab(*this, "Pitch", BallFlight::groundY)) {
    addSlab(*this, {}, field::kGroundY);
    add<Stumps>({.name = "Stumps"});
    // Four half-views make the strip 20 units tall, from -10 to 10, so a ball flying well above or
    // below the view still meets it.
    add<FieldTrigger>({.name = "MissBall"}, Vec2{field::kMissLineX, 0}, Contact::MissBall,
                      BodyShape{.size = {field::kZoneThickness, 4 * field::kHalfView.y}});
    addZones();
}

void Field::addZones() {
    std::vector<HUDItems> items;
    for (const field::ZoneSpan& span : field::kZones) {
        auto& zone = add<ScoringZone>({.name = span.name}, span);
        // The zone's constructor has already put it at this spot. Going through the positioner
        // also records the offset that shots are scaled by.
        items.push_back({zone, AnchorPoint::MiddleRight, {0, ScoringZone::boardCentre(span)}});
    }
    const HUDPositioner pinned(field::kHalfView, items);
}

void Field::draw(Painter& painter) const {
    // On a screen beyond 21:9 the scenery grows about the ground line, which keeps the pitch in place.
    const Vec2 canvas = app().canvas().size();
    const float zoom = std::max(1.f, canvas.x / kStadium.x);
    const Vec2 ground = toLocal({0, field::kGroundY});
    // Beyond 960 units of height the picture may leave bands uncovered, so ink goes beneath it
    // first.
    if (canvas.y > kStadium.y) painter.fill({canvas * -0.5f, canvas}, theme::kInk);
    // At zoom 1 this is the picture centred on the origin. At a larger zoom the distance from its
    // top edge to the ground grows by the same factor, so the ground line stays where it was: a
    // canvas 2100 wide gives 1.25.
    painter.picture(stadium_, {ground - (kStadium * 0.5f + ground) * zoom, kStadium * zoom}, Fit::Stretch);
}

BallController& Field::bowl(const BallFlight& flight) {
    auto& ball = add<BallController>({.name = "ball", .layer = kBallLayer}, *this, flight);
    watch(ball);
    return ball;
}

void Field::strike(BallController& bowled, Vec2 force, HitType type) {
    // Read before the ball is destroyed, because the struck ball and the sparks both start here.
    const Vec2 spot = bowled.worldPosition();
    bowled.destroy();
    watch(add<BallhitController>({.name = "ballHit", .layer = kBallLayer}, *this, spot, force, type, pitch_));
    sparks::impact(*this, spot, colorOf(type));
    if (audible_) AudioManager::instance().Play_BallHitSound();
}

void Field::hold(bool held) {
    held_ = held;
    app().physics().hold(held);
}

void Field::watch(Ball& ball) {
    listen(ball.arrived, [this, &ball](FieldTrigger& trigger) { finishDelivery(ball, trigger); });
}

void Field::finishDelivery(Ball& ball, FieldTrigger& trigger) {
    const Contact contact = trigger.contact();
    trigger.react(ball.worldPosition());
    // A caught ball disappears into the glove. This comes after react, which still needs the
    // ball's position.
    if (contact == Contact::Hand) ball.destroy();
    if (audible_) playSoundOf(contact);
    // Raised last, so listeners find the reaction and the sound already started.
    decided.raise(contact);
}

}  // namespace tallowby

/*
 * Turns animator parameters into a moving, dressed batsman. A changed parameter reaches
 * onParameter, which starts or ends the swing or picks colours, while onFrame advances the motion
 * and hands its pose to the puppet. dress derives the shown look from his own look and the
 * overrides, so switching an override off brings his own colours back.
 */
#include "player/look/batsman_figure.h"

#include "player/look/batsman_puppet.h"

namespace tallowby {
namespace {

// In rig units.
constexpr float kBodyWidth = 110;
constexpr Rect kShadow{{-70, -16}, {148, 30}};
constexpr Rect kRing{{-70, -21}, {155, 40}};

constexpr BatsmanLook kWhites{rgb(0xfaf6ea), rgb(0x2a74ee)};
constexpr BatsmanLook kOpponentKit{rgb(0xd81e3c), rgb(0xffffff)};

Place standing(Place place, float height) {
    place.size = {kBodyWidth * height / kRigHeight, height};
    place.pivot = anchor::kBottom;
    return place;
}

// Places by the rectangle's centre, not its corner: the shadow's is (4, -1) at the default height.
Place underfoot(Rect rect, float height) {
    const float unit = height / kRigHeight;
    return {.at = rect.centre() * unit, .size = rect.size * unit, .anchor = anchor::kBottom, .layer = -1};
}

}  // namespace

// Takes a copy of the shared profile look, so a later change to that look reaches him through
// setKit and not by itself.
BatsmanFigure::BatsmanFigure(const Place& place, float height)
    : Node(standing(place, height)),
      fullRun_(add<Image>(underfoot(kRing, height), "batsman/run_ring")),
      puppet_(add<BatsmanPuppet>({.anchor = anchor::kBottom}, height / kRigHeight)),
      ownLook_(profileLook()) {
    add<Image>(underfoot(kShadow, height), "field/shadow", Fit::Stretch);
    fullRun_.setName("fullRun");
    fullRun_.hide();
    puppet_.setBat(0);
    puppet_.setPose(pose());
    dress();
    listen(animator_.changed, [this](std::string_view name, int value) { onParameter(name, value); });
}

void BatsmanFigure::setKit(Color primary, Color secondary, int skinGroup) {
    ownLook_ = {primary, secondary, skinGroup};
    dress();
}

void BatsmanFigure::setBat(int batId) {
    puppet_.setBat(batId);
}

void BatsmanFigure::onFrame() {
    if (animator_.isFrozen()) return;
    motion_.advance(frameTime().delta);
    puppet_.setPose(pose());
}

void BatsmanFigure::onParameter(std::string_view name, int value) {
    // A parameter going back to 0 does nothing here: the swing ends when "normal" goes on.
    if (name == batsman::kHitBall && value != 0) motion_.swing();
    if (name == batsman::kNormal && value != 0) motion_.rest();
    if (name == batsman::kSelectTeam || name == batsman::kSelectStateTeam) wearSelectedTeam();
    if (name == batsman::kWhiteKit || name == batsman::kRedKit) dress();
}

void BatsmanFigure::wearSelectedTeam() {
    // Both are read whichever one changed, because the country number decides which list applies:
    // 3 and 25 mean country 3, 10 and 4 mean city 4.
    const int country = animator_.getInteger(batsman::kSelectTeam);
    const int city = animator_.getInteger(batsman::kSelectStateTeam);
    const bool isCountry = country != batsman::kNoCountry;
    ownLook_ = inTeamKit(ownLook_, isCountry, isCountry ? country : city);
    dress();
}

void BatsmanFigure::dress() {
    look_ = ownLook_;
    if (animator_.getBool(batsman::kWhiteKit)) look_ = kWhites;
    if (animator_.getBool(batsman::kRedKit)) look_ = kOpponentKit;
    // The override kits carry the default skin group 0, so his own has to be put back after them.
    look_.skinGroup = ownLook_.skinGroup;
    puppet_.setLook(look_);
}

}  // namespace tallowby

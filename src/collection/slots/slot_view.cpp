/*
 * Draws a slot of the main panel as a button whose face holds the parts for every state at once.
 * ChangeState() switches those parts on and off and swaps the box style, so nothing is created
 * after construction. The setters write texts whether or not they are visible, which keeps a
 * hidden part up to date for when its state comes.
 */
#include "collection/slots/slot_view.h"

#include "collection/looks/palette.h"
#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kSlotSize{151, 150};
constexpr Vec2 kBagAt{0, -6};
constexpr Vec2 kBagSize{116, 87};
constexpr float kFootRow = 50;
constexpr std::string_view kBeat = "beat";

constexpr BoxStyle kEmptySlot{.top = rgb(0x101f68),
                              .bottom = rgb(0x1d3a9e),
                              .radius = 20,
                              .border = 3,
                              .borderColor = theme::kInk,
                              .lip = 7,
                              .lipColor = rgb(0x13246b),
                              .shadow = 5};
/// By state.
constexpr std::array kSlotStyles{kEmptySlot, theme::kCard, theme::kGreenButton, theme::kGoldButton};

Text& addTimer(Node& look, std::string name) {
    Node& pill = look.add<Panel>({.at = {0, 10}, .size = {132, 32}, .anchor = anchor::kTop}, theme::kPill);
    pill.add<Image>({.at = {17, 0}, .size = {26, 26}, .anchor = anchor::kLeft}, "icons/clock");
    return pill.add<Text>({.name = std::move(name), .at = {13, 0}, .size = {94, 28}}, "",
                          theme::kLabel.sized(20));
}

}  // namespace

// The groups in stateObject are filled in by the initialisers after them, so that array must stay
// declared before the texts and timers that live inside it.
SlotView::SlotView(const Place& place)
    : Button(place, {.box = kEmptySlot, .greysWhenDisabled = false}),
      emptyTextObject(face().add(wholeParent("emptyTextObject"))),
      rays_(face().add<palette::Rays>({.at = {0, -14}, .size = {200, 200}}, rgb(0xfff3a6))),
      BagObject(face().add({.name = "BagObject", .at = kBagAt, .size = kBagSize})),
      bagImage(BagObject.add<Image>(wholeParent("bagImage"))),
      chain_(bagImage.add<Image>(wholeParent(), "bags/chain")),
      stateObject{&face().add(wholeParent("stateObject:0")), &face().add(wholeParent("stateObject:1")),
                  &face().add(wholeParent("stateObject:2"))},
      lockedText_(
          stateObject[0]->add<Text>({.at = {0, kFootRow}, .size = {134, 28}}, "", theme::kLabel.sized(20))),
      lockStateTimerText(addTimer(*stateObject[0], "lockStateTimerText")),
      unlockStateTimerText(addTimer(*stateObject[1], "unlockStateTimerText")),
      unlockStateOpenNowDiamondValueText(stateObject[1]->add<Text>(
          {.name = "unlockStateOpenNowDiamondValueText", .at = {50, kFootRow}, .size = {36, 28}}, "",
          theme::kLabel.sized(22))) {
    emptyTextObject.add<Image>({.at = kBagAt + Vec2{0, -8}, .size = kBagSize}, "bags/empty");
    emptyTextObject.add<Text>({.at = {0, kFootRow - 6}, .size = {132, 26}}, "Win a bag", theme::kCaption);

    stateObject[1]->add<Text>({.at = {-30, kFootRow}, .size = {72, 28}}, "Open now", theme::kLabel.sized(16));
    stateObject[1]->add<Image>({.at = {21, kFootRow}, .size = {26, 26}}, "icons/diamond");
    stateObject[2]
        ->add<Text>({.name = "readyText", .at = {0, kFootRow - 3}, .size = {132, 36}}, "OPEN!",
                    theme::kHeading.sized(30))
        .attach<Flourish>(Flourish::Pulse, 0.08f);
    bagImage.attach<Flourish>(Flourish::Sway, 2.f, 2.6f);
}

// Using one fraction as both anchor and pivot keeps the end slots flush with the parent's edges.
// The four slots get 0, 1/3, 2/3 and 1; in a parent 751 wide, their left edges fall at 0, 200, 400
// and 600.
Place SlotView::placeOf(int slotId) {
    const Vec2 along{static_cast<float>(slotId) / (kSlotCount - 1), 0.5f};
    return {
        .name = "ClickOnBag:" + std::to_string(slotId), .size = kSlotSize, .anchor = along, .pivot = along};
}

void SlotView::ChangeState(BagState state, int bagKind) {
    // The state's number indexes the styles directly, so the order of BagState and of kSlotStyles
    // must match.
    const int index = static_cast<int>(state);
    face().setStyle(kSlotStyles.at(index));
    // An empty slot has no group here, so the groups are one behind the states: state 2,
    // unlocking, shows stateObject[1], and state 0 hides all three.
    for (int look = 0; look < std::ssize(stateObject); ++look)
        stateObject[look]->setActive(look + 1 == index);
    emptyTextObject.setActive(state == BagState::Empty);
    rays_.setActive(state == BagState::Ready);
    chain_.setActive(state == BagState::Locked);

    BagObject.setActive(state != BagState::Empty);
    bagImage.setPicture(palette::bag(bagKind));
    // The beat loops until it is stopped, and would go on setting the scale of a bag that is no
    // longer ready. It ends before the entrance begins.
    BagObject.stopTween(kBeat);
    BagObject.setPosition(state == BagState::Ready ? kBagAt + Vec2{0, -12} : kBagAt);
    tweens::popIn(BagObject);
}

void SlotView::setTime(const std::string& time) {
    lockStateTimerText.setText(time);
    unlockStateTimerText.setText(time);
}

void SlotView::PlayHeartBitAnimationOfBag() {
    // Over the first half of a cycle 4πt runs from 0 to 2π, so the sine's absolute value peaks
    // twice, at t = 0.125 and 0.375, where the scale is 1.14. It is back at 1 by t = 0.5, so the
    // rest, and the next cycle, start without a jump. The id is what lets ChangeState() stop it.
    BagObject.tween({.seconds = 1.1, .ease = Ease::Linear, .loop = Loop::Restart, .id = kBeat},
                    [this](float t) {
                        // Two thumps, then a rest.
                        BagObject.setScale(1 + (t < 0.5f ? 0.14f * std::abs(std::sin(4 * kPi * t)) : 0));
                    });
}

}  // namespace tallowby

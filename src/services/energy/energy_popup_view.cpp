/*
 * Builds the energy popup's widgets and offers the few calls that change them later. One layout
 * serves every kind, with small lookup functions choosing node names, art and labels. The
 * constructor creates the popup first, because the other widgets are added to it or to its body.
 * After that, prices, energy and fullness are set from outside, and two calls play short effects:
 * the rising gain and the notice that energy is full.
 */
#include "services/energy/energy_popup_view.h"

#include <fmt/core.h>

#include "engine/tweens.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kSheet{680, 540};
constexpr float kGaugeY = -140;
constexpr Vec2 kOfferCard{290, 270};
constexpr float kOfferX = 157;
constexpr float kOfferY = 94;
constexpr Vec2 kAddedFrom{246, kGaugeY + 70};
constexpr double kNoticeSeconds = 1.6;

/// The scenes name the same widgets differently.
struct Names {
    // These defaults serve Challenge and Match; Practice replaces one of them and Menu all six.
    const char* popup = "EnergyFillPopup";
    const char* close = "DeActive_EnergyFillPopUp";
    const char* energy = "currentEnergyText";
    const char* second = "Button_WatchAdVideo_Get1Energy";
    const char* blur = "Button_GetEnergyBlurButton";
    const char* notice = "toastMessage";
};

constexpr Names namesOf(EnergyPopupKind kind) {
    if (kind == EnergyPopupKind::Practice) return {.second = "Button_RefillEnergy"};
    if (kind != EnergyPopupKind::Menu) return {};
    // Filled by position, so these strings must stay in the order in which the fields of Names are
    // declared.
    return {"energyFillPopup",     "Close_EnergyFillePopup",     "currentEnergyPopupText",
            "Button_WatchAdVideo", "Button_BlurGetEnergyButton", "toastMessageObj"};
}

struct OfferLook {
    const char* gain;
    const char* art;
    ButtonLook button;
};

OfferLook paidLook(EnergyPopupKind kind) {
    if (kind == EnergyPopupKind::Practice)
        return {"+1", "icons/coin", {.box = theme::kGoldButton, .label = "0", .icon = "icons/coin"}};
    // The "0" only holds the label's place until setPrice() writes the number.
    return {"+1", "icons/diamonds", {.box = theme::kGoldButton, .label = "0", .icon = "icons/diamond"}};
}

OfferLook secondLook(EnergyPopupKind kind) {
    if (kind == EnergyPopupKind::Practice)
        return {"FULL", "icons/coins", {.box = theme::kGreenButton, .label = "0", .icon = "icons/coin"}};
    // "FREE" here and "WATCH" below are words that must stay, so setPrice() is called on the
    // second offer in Practice alone.
    if (kind == EnergyPopupKind::Match)
        return {"+1", "icons/gift", {.box = theme::kGreenButton, .label = "FREE"}};
    return {"+1", "icons/video", {.box = theme::kGreenButton, .label = "WATCH", .icon = "icons/play"}};
}

EnergyOffer addOffer(Node& sheet, float x, const OfferLook& look, const char* name, std::string blurName) {
    Panel& card = sheet.add<Panel>({.at = {x, kOfferY}, .size = kOfferCard}, theme::kCard);
    card.add<Image>({.at = {0, -76}, .size = {96, 96}}, look.art).attach<Flourish>(Flourish::Bob, 3.f, 2.f);
    card.add<Image>({.at = {-40, 2}, .size = {50, 50}}, "icons/energy");
    card.add<Text>({.at = {40, 2}, .size = {104, 50}}, look.gain,
                   theme::kNumber.sized(42).aligned(Align::Left));

    // The text, the button and its blurred twin share this one place on the card. showFull() and
    // the video check decide which is seen: the twin at full energy, the text when the button is
    // inactive, otherwise the button.
    const auto foot = [](std::string nodeName, bool hidden) {
        return Place{.name = std::move(nodeName), .at = {0, 78}, .size = {240, 74}, .hidden = hidden};
    };
    Text& unavailable = card.add<Text>(foot({}, true), "No video right now", theme::kCaption.sized(22));
    Button& button = card.add<Button>(foot(name, false), look.button);
    // Added after the real button, so that it lies over it while both are active.
    Button& blur = card.add<Button>(foot(std::move(blurName), true), look.button);
    // Greyed but not disabled, as its click still has to bring up the notice that energy is full.
    blur.setGreyed(true);
    return {button, blur, unavailable};
}

// The sheet starts hidden, and its gauge holds only the fixed icons; the texts and the bar that
// change are added by the constructor, which keeps references to them.
Popup& addSheet(Node& parent, const Names& names, int layer) {
    Popup& popup =
        parent.add<Popup>({.name = names.popup, .stretch = stretch::kBoth, .layer = layer, .hidden = true},
                          PopupLook{.size = kSheet, .title = "ENERGY", .closeButton = names.close});
    Panel& gauge = popup.body().add<Panel>({.at = {0, kGaugeY}, .size = {604, 150}}, theme::kWell);
    gauge.add<Image>({.at = {-224, 0}, .size = {116, 116}}, "icons/energy").attach<Flourish>(Flourish::Pulse);
    gauge.add<Image>({.at = {76, -24}, .size = {38, 38}}, "icons/clock");
    return popup;
}

Panel& addNotice(Node& sheet, const char* name) {
    Panel& notice =
        sheet.add<Panel>({.name = name, .at = {0, 60}, .size = {440, 64}, .hidden = true}, theme::kPill);
    notice.add<Text>(wholeParent(), "Your energy is already full", theme::kLabel.sized(28));
    return notice;
}

// The parent passed in is the energy popup, so this notice lies within it and disappears along
// with it.
Popup& addNotEnough(Node& parent) {
    Popup& popup = parent.add<Popup>(wholeParent("notEnoughPopup", true),
                                     PopupLook{.size = {560, 380}, .title = "NOT ENOUGH"});
    popup.body().add<Image>({.at = {0, -66}, .size = {120, 120}}, "icons/diamonds");
    popup.body().add<Text>({.at = {0, 30}, .size = {480, 60}}, "You need more diamonds.", theme::kBody);
    return popup;
}

}  // namespace

// Both labels get the price, so the number stays the same when the blurred twin takes the button's
// place.
void EnergyOffer::setPrice(int price) const {
    button.label().setNumber(price);
    blurButton.label().setNumber(price);
}

void EnergyOffer::showFull(bool isFull) const {
    // This is called on every frame the popup is open, so the button is touched only when its
    // state has to change.
    if (button.isInteractable() == isFull) button.setInteractable(!isFull);
    blurButton.setActive(isFull);
    // At full energy the blurred twin fills the place, so the text is needed only when there is
    // room for energy and the button has been switched off.
    unavailableText.setActive(!isFull && !button.isActive());
}

// The initialisers depend on one another: popup comes before everything placed in its body, and
// notEnoughPopup before the cancel button inside it. Keep the members declared in that order,
// since declaration order decides which is built first. The free coins button exists in every kind
// but stays hidden outside Practice.
EnergyPopupView::EnergyPopupView(Node& parent, EnergyPopupKind kind, int layer)
    : popup(addSheet(parent, namesOf(kind), layer)),
      currentEnergyText(
          popup.body().add<Text>({.name = namesOf(kind).energy, .at = {-52, kGaugeY - 24}, .size = {190, 70}},
                                 "", theme::kNumber.sized(58).aligned(Align::Left))),
      currentEnergyTimeText(popup.body().add<Text>(
          {.name = "currentEnergyTimeText", .at = {192, kGaugeY - 24}, .size = {180, 44}}, "",
          theme::kLabel.sized(28).aligned(Align::Left))),
      energyBar(popup.body().add<ProgressBar>({.at = {64, kGaugeY + 36}, .size = {424, 30}}, theme::kGold)),
      paidOffer(addOffer(popup.body(), -kOfferX, paidLook(kind), "Button_Get1Energy", namesOf(kind).blur)),
      secondOffer(
          addOffer(popup.body(), kOfferX, secondLook(kind), namesOf(kind).second, namesOf(kind).blur)),
      moveAddEnergy(
          popup.body().add<Text>({.name = "moveAddEnergy", .size = {160, 80}, .layer = 2, .hidden = true}, "",
                                 theme::kDisplay.sized(64))),
      toastMessage(addNotice(popup.body(), namesOf(kind).notice)),
      notEnoughPopup(addNotEnough(popup)),
      cancelButton(
          notEnoughPopup.body().add<Button>({.name = "Button_Cancel", .at = {0, 116}, .size = {220, 72}},
                                            ButtonLook{.box = theme::kBlueButton, .label = "OK"})),
      freeCoinsButton(popup.body().add<Button>({.name = "Button_WatchAdVideo",
                                                .at = {0, 8},
                                                .size = {300, 64},
                                                .anchor = anchor::kBottom,
                                                .hidden = kind != EnergyPopupKind::Practice},
                                               ButtonLook{theme::kBlueButton, "FREE COINS", "icons/coins"})) {
}

void EnergyPopupView::showEnergy(int energy, int maxEnergy) {
    currentEnergyText.setText(fmt::format("{}/{}", energy, maxEnergy));
    // A maximum of 0 gives an empty bar instead of a division by zero; 15 of 30 gives 0.5.
    energyBar.setValue(maxEnergy > 0 ? static_cast<float>(energy) / static_cast<float>(maxEnergy) : 0);
}

void EnergyPopupView::playAddedEnergy(int amount) {
    moveAddEnergy.setText(fmt::format("+{}", amount));
    moveAddEnergy.show();
    // As share goes from 0 to 1, y moves from -70 to -200. The opacity value starts at 3 and falls
    // to 1 only at a share of 2/3, so the visible fading is left to the last third.
    const auto rise = [&text = moveAddEnergy](float share) {
        text.setPosition(kAddedFrom - Vec2{0, 130 * share});
        text.setOpacity(3 * (1 - share));
    };
    // Puts the text back at its start before the tween's first step; an earlier run left it at the
    // top with opacity 0.
    rise(0);
    moveAddEnergy.tween({.seconds = 1, .id = tweens::kMove}, rise, [&text = moveAddEnergy] { text.hide(); });
    tweens::shakeScale(currentEnergyText, 0.5, 0.2f, 6);
}

void EnergyPopupView::showFullNotice() {
    // Drops the hiding job of an earlier tap. Otherwise a second tap after 1 second would see its
    // notice vanish 0.6 seconds later, instead of staying for the full 1.6.
    toastMessage.cancelJobs();
    toastMessage.show();
    tweens::popIn(toastMessage);
    toastMessage.afterReal(kNoticeSeconds, [&notice = toastMessage] { notice.hide(); });
}

}  // namespace tallowby

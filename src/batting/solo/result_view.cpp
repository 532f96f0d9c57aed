/*
 * Builds the result screen of a solo innings once, hidden, and refills it each time it is shown.
 * The constructor makes the nodes and keeps references to them, which is why the const methods can
 * still change what is on screen. show and hide are a pair: one swaps the scene's HUD for the top
 * bar, the other swaps them back. The mode puts its own content in the footer, the space beside
 * the card and the button row.
 */
#include "batting/solo/result_view.h"

#include "batting/field/run_colors.h"
#include "engine/tweens.h"
#include "ui/celebration.h"
#include "ui/popup.h"

namespace tallowby {
namespace {

constexpr Vec2 kCard{480, 390};
constexpr float kCardY = 22;
constexpr float kButtonsY = 284;
constexpr float kButtonHeight = 84;
constexpr float kButtonGap = 20;
constexpr float kButtonLabelSize = 30;

Picture redRibbon() {
    return Picture::art("ui/ribbon", {{rgb(0xffec8a), rgb(0xff8a86)},
                                      {theme::kGold, theme::kRed},
                                      {theme::kAmber, rgb(0xcf2740)},
                                      {rgb(0xf7a818), rgb(0xd92f4a)},
                                      {rgb(0xd4720a), rgb(0x961a2c)},
                                      {rgb(0xd97a06), rgb(0x961a2c)},
                                      {rgb(0x8f4506), rgb(0x5c0f24)}});
}

// The card and the space beside it are placed by hand as a pair. Taken as centres, -245 with a
// width of 480 and 255 with a width of 460 reach from -485 to 485, so a change to either width
// needs new positions.
Panel& addCard(Node& content) {
    auto& card = content.add<Panel>({.at = {-245, kCardY}, .size = kCard});
    card.add<Panel>({.at = {0, -61}, .size = {kCard.x - 36, 242}}, tileOf(rgb(0x2f7bf0), 20));
    return card;
}

}  // namespace

// Members are initialised in the order the header declares them, and later ones are built on
// earlier ones: the ribbon, card and buttons need content, and content needs panel. Reordering the
// fields would use a reference before it is bound.
ResultView::ResultView(Node& root, const SoloView& sceneView, const ResultLook& look)
    : scene(sceneView),
      panel(root.add<Curtain>(
          {.name = look.panelName, .stretch = stretch::kBoth, .layer = solo_layer::kResult, .hidden = true})),
      confettiRain(addConfettiRain(panel, "gameoverParticlesConfittie")),
      content(panel.add({.at = {0, 14}})),
      ribbon(static_cast<Image&>(
          *addRibbon(content, {.at = {0, -232}, .size = {560, 110}, .layer = 1}, look.title).parent())),
      card(addCard(content)),
      rays(
          addWinnerRays(card, {.name = look.prefix + "_PlayerRayImage", .at = {0, -92}, .size = {300, 300}})),
      player(card.add({.at = {0, -58}}),
             {look.prefix + "_PlayerNameText", look.prefix + "_PlayerXPlevelText",
              look.prefix + "_XPBarStatusImage", look.prefix + "_PlayerImage"},
             PlayerPlate::Layout::Column),
      runText(card.add<Text>({.name = look.prefix + "_RunText", .at = {0, 94}, .size = {430, 76}}, "",
                             theme::kDisplay.sized(60))),
      footer(card.add<Panel>({.at = {0, 153}, .size = {444, 46}}, theme::kWell)),
      confettiBlast(addConfettiBlast(card, {.name = "gameoverBlastConfittie", .at = {0, -108}})),
      beside(content.add({.at = {255, kCardY}, .size = kBesideSize})),
      buttons(content.add<ButtonRow>({.at = {0, kButtonsY}, .size = {0, kButtonHeight}}, kButtonGap)) {}

void ResultView::show(int runs, bool celebrate) const {
    player.show(PlayerSummary::local());
    runText.setText("Runs : " + std::to_string(runs));
    scene.hud.hide();
    scene.TopBarPanel.show();
    panel.show();
    tweens::popIn(content);
    tweens::popIn(runText, 0.25);
    // The ribbon, rays and confetti are set both ways on each call, because the same view can be
    // shown again with a different result and would otherwise keep the last one's look.
    ribbon.setPicture(celebrate ? Picture::art("ui/ribbon") : redRibbon());
    rays.setActive(celebrate);
    for (Particles* confetti : {&confettiRain, &confettiBlast}) {
        confetti->setActive(celebrate);
        if (celebrate) confetti->play();
    }
}

void ResultView::hide() const {
    panel.hide();
    scene.TopBarPanel.hide();
    scene.hud.show();
}

// The look is a copy, so the caller's own is untouched, and any label size set in it is replaced.
Button& ResultView::addButton(int place, std::string name, float width, ButtonLook look) const {
    look.labelSize = kButtonLabelSize;
    return buttons.addButton(place, std::move(name), width, look);
}

}  // namespace tallowby

/*
 * Builds the nodes for each step once, and leaves it to MenuTutorial to show and hide them. Steps
 * 1 and 3 open with a briefing popup, while the spotlights are aimed at nodes of the main panel
 * and the practice setup. Those targets live elsewhere in the tree, so the tutorial's own buttons
 * and marks are laid over them, and both views must outlive this one.
 */
#include "menu/first_run/tutorial_view.h"

#include "menu/launch/practice_setup_view.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

Popup& addBriefing(Node& parent, std::string name, std::string title, std::string art, std::string words) {
    Popup& popup = parent.add<Popup>(wholeParent(std::move(name), true),
                                     PopupLook{.size = {760, 430}, .title = std::move(title)});
    // The rays and the art share a centre. The art's 290 width ends at -55 and the words, 380 wide
    // about 150, start at -40 and end at 340, inside the popup's half width of 380.
    addSunburst(popup.body(), {.at = {-200, -36}, .size = {330, 330}}, kWhite.withAlpha(0.35f));
    popup.body().add<Image>({.at = {-200, -36}, .size = {290, 212}}, std::move(art));
    popup.body().add<Text>({.at = {150, -36}, .size = {380, 200}}, std::move(words),
                           theme::kBody.sized(29).aligned(Align::Left));
    return popup;
}

Button& addOnward(Popup& popup, std::string name, std::string label) {
    Button& button =
        popup.body().add<Button>({.name = std::move(name), .at = {0, 140}, .size = {320, 88}},
                                 ButtonLook{.box = theme::kGoldButton, .label = std::move(label)});
    // As a child of the button the glove moves with it. Its fingertip lands 288 across and about
    // 48 down on the 320 by 88 face.
    addPointingGlove(button, {.anchor = {0.9f, 0.55f}});
    return button;
}

Node& addTick(Node& parent, const Node& tile) {
    Node& over = parent.add({.name = "ballRightNotifier"});
    // The mark belongs to the tutorial's step but must sit on a tile of the setup, so Overlap
    // follows the tile each frame.
    over.attach<Overlap>(tile);
    addChosenMark(over).show();
    return over;
}

}  // namespace

// Members are initialised in the order the header declares them, and many are built on an earlier
// one, as welcomeButton is on step1Object. Moving a declaration can therefore bind a button to a
// reference that is not yet set.
TutorialView::TutorialView(Node& parent, const Node& practice, const PracticeSetupView& setup)
    : step1Object(
          addBriefing(parent, "step1Object", "WELCOME!", "modes/challenge",
                      "The crowd is waiting for a new star. Let's warm up with a quick over in the nets.")),
      welcomeButton(addOnward(step1Object, "FirstStepFunction", "LET'S GO")),
      step2Object(parent.add<Spotlight>(wholeParent("step2Object", true), practice,
                                        "Tap PRACTICE to pick up your bat.", Vec2{-460, 0})),
      practiceButton(step2Object.addButton("tapOnPlayOffButton")),
      step3Object(parent.add(wholeParent("step3Object", true))),
      inner3stepLabel(
          addBriefing(step3Object, "inner3stepLabel", "PRACTICE", "modes/practice",
                      "Practice is always free. Choose a team and how many overs you want to bat.")),
      setUpButton(addOnward(inner3stepLabel, "SecondStepFunction", "GOT IT")),
      countryButton(step3Object.add<Spotlight>(wholeParent("countryButton", true),
                                               setup.countrySelectionPanel,
                                               "Tap the team you want to bat for.", Vec2{0, -306})),
      overselectionButton(step3Object.add<Spotlight>(
          wholeParent("overselectionButton", true), *setup.overSelectButton.front().button,
          "Start short: tap 1 over. That is six balls.", Vec2{-400, 0})),
      oversButton(overselectionButton.addButton("overselectbutton", Spotlight::GloveFrom::Left)),
      step4Object(parent.add(wholeParent("step4Object", true))),
      nextButtonobj(step4Object.add<Spotlight>(wholeParent("nextButtonobj"), setup.playButton,
                                               "All set! Tap PLAY to walk out to the crease.",
                                               Vec2{-470, -10})),
      playButton(nextButtonobj.addButton("nextButton", Spotlight::GloveFrom::Left)),
      ballRightNotifier(addTick(step4Object, *setup.overSelectButton.front().button)) {
    for (const Choice& team : setup.countryTeamButtons) {
        // The size is read before the push, so the first button is numbered 0. That number is also
        // its index in `countries` and in the setup's list, and is what MenuTutorial passes on as
        // the team.
        const std::string name = "countrySelectButton:" + std::to_string(countries.size());
        countries.push_back(&countryButton.add<Button>({.name = name}));
        countries.back()->attach<Overlap>(*team.button);
    }
}

void TutorialView::SetFTUEHandPosition(int country) {
    // Only one glove is kept, so a repeated call moves it instead of adding another.
    if (ftueHand) ftueHand->destroy();
    // With 8 tiles, country 7 gives the last one, while 8 or -1 falls back to tile 0. At least one
    // tile must exist.
    Button& tile = *countries[country >= 0 && country < std::ssize(countries) ? country : 0];
    // The glove is the tile's child, so the tile is raised to keep its neighbours from covering
    // the glove.
    tile.setLayer(1);
    ftueHand = addPointingGlove(tile, {.name = "ftueHand", .anchor = {0.7f, 0.42f}});
}

}  // namespace tallowby

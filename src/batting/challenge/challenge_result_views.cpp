/*
 * Builds the won and lost panels and animates their parts. Both start from a ResultView, get their
 * Home and play-again buttons from addPlayAgainRow and place a leaderboard beside the panel. The
 * views keep references to nodes created inside `result`, so `result` has to stay the first
 * member, and each button has to precede the text placed on it. The lost view's two offers share
 * one place in the row, and `offer` and `withdrawOffer` decide which one shows and whether it
 * answers.
 */
#include "batting/challenge/challenge_result_views.h"

#include "backend/leaderboard/leader_board_in_game.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr Vec2 kEnergyIcon{52, 52};

void addLeaderBoard(const ResultView& result) {
    result.beside.add<LeaderBoardInGame>({.size = LeaderBoardInGame::kSize}, BoardMode::Challenge);
}

/// Where the buttons stand in the row: the lost panel's revive offers come between the two.
enum RowPlace { kHomePlace, kOfferPlace, kAgainPlace };

PlayAgainRow addPlayAgainRow(const ResultView& result, std::string name, std::string label,
                             std::string hollowName) {
    Button& home =
        result.addButton(kHomePlace, "Button_MainMenu", 200, {theme::kBlueButton, "HOME", "icons/home"});
    Button& again =
        result.addButton(kAgainPlace, std::move(name), 280, {theme::kGoldButton, std::move(label)});
    // Shifted left by 44, half the width of the 88-wide price pill, to make room for that pill at
    // the right edge.
    again.label().setPosition(again.label().position() - Vec2{44, 0});
    Node& price =
        again.face().add<Panel>({.at = {-58, -4}, .size = {88, 52}, .anchor = anchor::kRight}, theme::kPill);
    price.add<Text>({.at = {-20, 0}}, "1");
    // Drawn at 0.8 of the flying icon's size, 52 * 0.8 = 41.6, and returned as the row's
    // `darkEnergy` so that flyEnergy can aim at it.
    auto& hollow = price.add<Image>(
        {.name = std::move(hollowName), .at = {14, 0}, .size = kEnergyIcon * 0.8f}, "icons/energy");
    return {home, again, hollow};
}

Button& addOfferButton(const ResultView& result, std::string name, const BoxStyle& box, const char* icon,
                       const char* heading) {
    // Both offers take kOfferPlace, so no more than one of them should be active at a time.
    Button& button = result.addButton(kOfferPlace, std::move(name), 440, {box});
    button.face().add<Image>({.at = {52, -4}, .size = {60, 60}, .anchor = anchor::kLeft}, icon);
    button.face().add<Text>({.at = {36, -22}, .size = {330, 26}}, heading, theme::kLabel.sized(18));
    return button;
}

// Starts empty, because the wording depends on the revive worked out at each loss.
Text& addOfferText(const Button& button, std::string name) {
    return button.face().add<Text>({.name = std::move(name), .at = {36, 8}, .size = {330, 40}}, "",
                                   theme::kHeading.sized(29));
}

}  // namespace

void PlayAgainRow::setInteractable(bool interactable) const {
    home.setInteractable(interactable);
    again.setInteractable(interactable);
}

ChallengeWonView::ChallengeWonView(Node& root, const SoloView& scene, int coins)
    : result(root, scene, {"ChallengeCompletePanel", "challengeComplete", "CHALLENGE WON!"}),
      buttons(addPlayAgainRow(result, "Button_NextChallenge", "NEXT", "darkCompleteEnergy")),
      gameOver_XPIncreaseText(result.footer.add<Text>({.name = "gameOver_XPIncreaseText", .at = {-72, 0}}, "",
                                                      theme::kHeading.sized(28))),
      coinRefImage(
          result.footer.add<Image>({.name = "coinRefImage", .at = {62, 0}, .size = {44, 44}}, "icons/coin")) {
    addLeaderBoard(result);
    result.footer.add<Image>({.at = {-150, 0}, .size = {44, 44}}, "icons/xp");
    result.footer.add<Text>({.at = {120, 0}}, "+" + std::to_string(coins), theme::kNumber.sized(28));
    result.player.frame.add<Image>({.at = {-38, -2}, .size = {64, 64}, .anchor = anchor::kTop}, "icons/crown")
        .setRotation(-24);
}

void ChallengeWonView::showXpGain(int xp) {
    Text& text = gameOver_XPIncreaseText;
    text.setText("+" + std::to_string(xp) + " XP");
    // Hides the text through the 0.4 second delay, before the tween first sets its opacity.
    text.setOpacity(0);
    text.tween({.seconds = 0.6, .ease = Ease::OutBack, .delay = 0.4, .id = "UP"}, [&text](float t) {
        // Rises from 36 below its resting line while fading in: at t = 0.5 it stands at y = 18
        // with half opacity. OutBack runs a little past 1 before it settles, which gives the text
        // its bounce.
        text.setPosition({text.position().x, mix(36.f, 0.f, t)});
        text.setOpacity(t);
    });
}

ChallengeLostView::ChallengeLostView(Node& root, const SoloView& scene)
    : result(root, scene, {"GameOverPanel", "gameOver", "CHALLENGE LOST"}),
      buttons(addPlayAgainRow(result, "Button_Retry", "RETRY", "darkFailedEnergy")),
      shortfallText(result.footer.add<Text>({.size = {400, 40}}, "", theme::kLabel.colored(theme::kPale))),
      reviveButton(addOfferButton(result, "RewardAdsExtraChance", theme::kPurpleButton, "icons/video",
                                  "WATCH A VIDEO")),
      reviveText(addOfferText(reviveButton, "reviveText")),
      reviveContinueButton(addOfferButton(result, "AddExtraBallAndWicket", theme::kGreenButton, "icons/play",
                                          "TAP TO PLAY ON")),
      reviveContiueText(addOfferText(reviveContinueButton, "reviveContiueText")) {
    addLeaderBoard(result);
}

void ChallengeLostView::showShortfall(int runs) const {
    // Only exactly 1 takes the singular: 1 gives "1 run short of the target", 12 gives "12 runs
    // short of the target".
    shortfallText.setText(std::to_string(runs) + (runs == 1 ? " run" : " runs") + " short of the target");
}

void ChallengeLostView::offer(Button& button) const {
    // `button` must be one of these two, otherwise both would be hidden.
    for (Button* each : {&reviveButton, &reviveContinueButton}) each->setActive(each == &button);
    // withdrawOffer disables both buttons, including the one offered next, so each offer has to
    // enable its button again. The pulse then loops until withdrawOffer stops it.
    button.setInteractable(true);
    tweens::scale(button, 1.04f, {.seconds = 0.6, .ease = Ease::InOutSine, .loop = Loop::Yoyo});
}

void ChallengeLostView::withdrawOffer() const {
    // Works on both buttons, so callers need not know which is on show. Neither is hidden, so the
    // row keeps its layout.
    for (Button* each : {&reviveButton, &reviveContinueButton}) {
        each->setInteractable(false);
        each->stopTween(tweens::kScale);
        // Stopping the pulse can leave the button anywhere between 1 and 1.04, so its size is put
        // back.
        each->setScale(1);
    }
}

void flyEnergy(const SoloView& scene, const Node& darkEnergy, double seconds) {
    Node& moveEnergy = scene.energyPill.add<Image>(
        {.name = "moveEnergy", .size = kEnergyIcon, .anchor = anchor::kLeft}, "icons/energy");
    // The hollow's position is read once, at the start, so the icon would miss a button that moved
    // during the flight.
    tweens::moveOnCanvas(moveEnergy, darkEnergy.canvasPosition(),
                         {.seconds = seconds, .ease = Ease::InOutQuad},
                         [&moveEnergy] { tweens::shakeScale(moveEnergy, 0.2, 0.5f, 5); });
}

}  // namespace tallowby

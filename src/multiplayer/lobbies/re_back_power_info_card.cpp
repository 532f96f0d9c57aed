/*
 * Puts a tappable hint in the header that pops in when shown and once more after kReplaySeconds.
 * Both a tap and hiding the screen cancel the pending replay.
 */
#include "multiplayer/lobbies/re_back_power_info_card.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr double kReplaySeconds = 5;
constexpr Vec2 kCardSize{520, 52};

Button& addCard(Node& header) {
    // The offset is half the width, -260 for a width of 520, so it follows kCardSize.
    Button& card = header.add<Button>(
        {.name = "ClickOnButton", .at = {-kCardSize.x / 2, 0}, .size = kCardSize, .anchor = anchor::kRight},
        ButtonLook{.box = theme::kPill});
    card.face().add<Image>({.at = {30, 0}, .size = {38, 38}, .anchor = anchor::kLeft}, "icons/trophy");
    card.face().add<Text>({.at = {22, 0}, .size = {450, 40}}, "Outscore a rival for the coins and a kit bag!",
                          theme::kLabel.sized(22));
    return card;
}

}  // namespace

ReBackPowerInfoCard::ReBackPowerInfoCard(Node& header) : Behaviour(header), card_(addCard(header)) {
    listen(card_.clicked, [this] { ClickOnButton(); });
}

void ReBackPowerInfoCard::onShow() {
    tweens::popIn(card_);
    // The handle is kept because ClickOnButton and onHide need it to stop this job.
    StartGameTimer = after(kReplaySeconds, [this] { tweens::popIn(card_); });
}

}  // namespace tallowby

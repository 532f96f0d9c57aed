/*
 * Plays the payment of two entry fees into a common pot. Both fees count down to 0 while the pot
 * counts up to their sum, and coins fly from each side over the same two seconds. The counting and
 * the coins are independent, and agree only because their timings share kCountSeconds.
 */
#include "menu/matchmaking/fee_pot.h"

#include <cmath>

#include "engine/tweens.h"
#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr double kCountSeconds = 2;
constexpr double kTossSeconds = 0.55;
constexpr int kCoinsEach = 14;
constexpr float kTossHeight = 70;
/// Of the way from the pot to a fee: the near end of its label, clear of the number.
constexpr float kTossFromShare = 0.72f;
constexpr Vec2 kHeapAt{0, -58};

// Returns the text inside the pill; tossCoin reaches the pill itself through the text's parent.
Text& addFee(Node& parent, std::string name, float x) {
    Node& pill = parent.add<Panel>({.at = {x, 0}, .size = {200, 56}}, theme::kPill);
    pill.add<Image>({.at = {28, 0}, .size = {48, 48}, .anchor = anchor::kLeft}, "icons/coin");
    return pill.add<Text>({.name = std::move(name), .at = {20, 0}, .size = {130, 46}}, "", theme::kNumber);
}

Image& addHeap(Node& parent) {
    addSunburst(parent, {.at = kHeapAt, .size = {260, 260}}, theme::kGold);
    return parent.add<Image>({.name = "coinImage", .at = kHeapAt, .size = {120, 120}}, "icons/coins");
}

Text& addPot(Node& parent) {
    return parent.add<Panel>({.at = {0, 22}, .size = {250, 80}}, theme::kGoldButton)
        .add<Text>({.name = "totalEnteryFeeobj", .at = {0, -4}, .size = {220, 62}}, "",
                   theme::kTitle.sized(52));
}

}  // namespace

FeePot::FeePot(const Place& place, float reach)
    : Node(place),
      playerEnteryFeeobj(addFee(*this, "playerEnteryFeeobj", -reach)),
      opponentEnteryFeeobj(addFee(*this, "opponentEnteryFeeobj", reach)),
      coinImage(addHeap(*this)),
      totalEnteryFeeobj(addPot(*this)) {}

void FeePot::pour(int entryFee) {
    show();
    count(playerEnteryFeeobj, entryFee, 0);
    count(opponentEnteryFeeobj, entryFee, 0);
    count(totalEnteryFeeobj, 0, 2.0 * entryFee);
    for (int coin = 0; coin < kCoinsEach; ++coin) {
        // Spreads the starts so that the last coin lands as the count ends: coin 0 leaves at 0 s,
        // coin 13 at 2 - 0.55 = 1.45 s, landing at 2 s.
        const double delay = (kCountSeconds - kTossSeconds) * coin / (kCoinsEach - 1);
        tossCoin(playerEnteryFeeobj, delay);
        tossCoin(opponentEnteryFeeobj, delay);
    }
    after(kCountSeconds, [this] { tweens::shakeScale(*totalEnteryFeeobj.parent(), 0.6, 0.2f, 6); });
}

void FeePot::count(Text& label, double from, double target) {
    const auto write = [&label, from, target](float share) {
        label.setNumber(static_cast<long long>(std::lerp(from, target, share)));
    };
    // Sets the starting number at once, so that no text from an earlier pour shows before the
    // tween's first step.
    write(0);
    tween({.seconds = kCountSeconds, .ease = Ease::Linear}, write);
}

void FeePot::tossCoin(const Node& from, double delay) {
    after(delay, [this, &from] {
        Image& coin = add<Image>({.name = "reduceCoinsParticle", .size = {40, 40}}, "icons/coin");
        // The label's position is relative to its pill, so the pill's is used. With a reach of 350
        // the coin starts 252 from the centre, just inside the pill's near edge at 250.
        coin.setPosition(from.parent()->position() * kTossFromShare);
        tweens::jump(coin, coinImage.canvasPosition(), kTossHeight,
                     {.seconds = kTossSeconds, .ease = Ease::Linear}, [&coin] { coin.destroy(); });
    });
}

}  // namespace tallowby

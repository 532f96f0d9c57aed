/*
 * Lays out the gift and video buttons on one shared shape, with an icon on the left and words on
 * the right. The texts that change start empty and are filled by CoinOffers, which also decides
 * when the looks below are switched. The methods here change appearance and whether the video can
 * be pressed, and hold no state of their own.
 */
#include "menu/home/coin_offers_view.h"

#include "frame/effects/menu_effects.h"
#include "ui/celebration.h"

namespace tallowby {
namespace {

constexpr Vec2 kOfferSize{252, 92};
constexpr Vec2 kIconAt{-80, -4};
// Words 156 wide about this centre run from -40 to 116, which clears the 76 wide icon, ending at
// -42, and stays inside the button's half width of 126.
constexpr float kWordsX = 38;
constexpr Color kEnabledTint{255, 255, 225, 255};
constexpr Color kDisabledTint{200, 200, 200, 128};
constexpr BoxStyle kCounterBadge{.top = kWhite, .radius = 18, .border = 3, .borderColor = theme::kInk};

// `y` is measured from the middle of the column. The offers at -28 and 82 are 110 apart, which
// leaves a gap of 18 between buttons 92 high.
Button& addOffer(Node& column, std::string name, float y) {
    return column.add<Button>({.name = std::move(name),
                               .at = {0, y},
                               .size = kOfferSize,
                               .anchor = anchor::kLeft,
                               .pivot = anchor::kLeft},
                              ButtonLook{.box = theme::kBlueButton});
}

// Starts hidden until setGiftReady(true). It is added before the icon that shares its centre, so
// the icon lies on top.
Node& addHalo(Node& face) {
    return addSunburst(face, {.at = kIconAt, .size = {170, 170}, .hidden = true}, theme::kGold, 9);
}

Text& addAmount(Node& face, std::string name, float x, float width) {
    return face.add<Text>({.name = std::move(name), .at = {x, -19}, .size = {width, 36}}, "",
                          theme::kNumber.sized(30));
}

// The badge's centre is 10 in from the right edge and 6 below the top, so at 36 square it
// overhangs the corner by 8 to the side and 12 above.
Text& addCounter(Node& face) {
    return face.add<Panel>({.at = {-10, 6}, .size = {36, 36}, .anchor = anchor::kTopRight}, kCounterBadge)
        .add<Text>({.name = "videoAdCounterText", .size = {28, 28}}, "", TextStyle{.size = 22});
}

// While shown, the pill covers the "Watch video" line, which has the same centre and is slightly
// smaller. The returned text must stay a direct child of the pill, because CoinOffers shows and
// hides the pill through the text's parent().
Text& addWindowTimer(Button& button) {
    Node& pill = button.add<Panel>({.at = {kWordsX, 15}, .size = {150, 30}, .hidden = true},
                                   BoxStyle{.top = theme::kInk, .radius = 15});
    pill.add<Image>({.at = {17, 0}, .size = {24, 24}, .anchor = anchor::kLeft}, "icons/clock");
    return pill.add<Text>({.name = "videoAdTimerText", .at = {13, 0}, .size = {110, 28}}, "",
                          theme::kLabel.sized(20));
}

}  // namespace

CoinOffersView::CoinOffersView(Node& column)
    : giftButton(addOffer(column, "CollectCoin", -28)),
      giftHalo(addHalo(giftButton.face())),
      CoinRefImage(giftButton.face().add<Image>({.name = "CoinRefImage", .at = kIconAt, .size = {76, 76}},
                                                "icons/gift")),
      freeCoinValueText(addAmount(giftButton.face(), "freeCoinValueText", kWordsX, 156)),
      freeCoinTimerText(
          giftButton.face().add<Text>({.name = "freeCoinTimerText", .at = {kWordsX, 15}, .size = {156, 28}},
                                      "", theme::kLabel.sized(21))),
      videoAdFreeCoins(addOffer(column, "RewardAdsCoin", 82)),
      CoinVideoRefImage(videoAdFreeCoins.face().add<Image>(
          {.name = "CoinVideoRefImage", .at = kIconAt, .size = {72, 72}}, "icons/video")),
      videoAdRewardCoinText(addAmount(videoAdFreeCoins.face(), "videoAdRewardCoinText", kWordsX + 16, 80)),
      videoAdCounterText(addCounter(videoAdFreeCoins.face())),
      videoAdTimerText(addWindowTimer(videoAdFreeCoins)) {
    Node& face = videoAdFreeCoins.face();
    face.add<Image>({.at = {kWordsX - 36, -19}, .size = {32, 32}}, "icons/coin").attach<Rotate>();
    face.add<Text>({.at = {kWordsX, 15}, .size = {140, 28}}, "Watch video", theme::kLabel.sized(21));
}

// Only the look changes. The button can still be pressed when no gift is ready, and CollectCoin()
// turns that press away.
void CoinOffersView::setGiftReady(bool ready) {
    giftHalo.setActive(ready);
    giftButton.face().setStyle(ready ? theme::kGreenButton : theme::kBlueButton);
}

void CoinOffersView::DisableRewardVideoButton() {
    videoAdFreeCoins.setInteractable(false);
    videoAdRewardCoinText.setTint(kDisabledTint);
    CoinVideoRefImage.setTint(kDisabledTint);
    // The digits are dark on a white badge, so they fade by half opacity rather than by the grey
    // tint.
    videoAdCounterText.setTint({0, 0, 0, 128});
}

void CoinOffersView::EnableRewardVideoButton() {
    videoAdFreeCoins.setInteractable(true);
    videoAdRewardCoinText.setTint(kEnabledTint);
    CoinVideoRefImage.setTint(kEnabledTint);
    videoAdCounterText.setTint(kBlack);
}

}  // namespace tallowby

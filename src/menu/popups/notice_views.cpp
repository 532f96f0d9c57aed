/*
 * Builds the widgets of four notice popups and keeps references to those that other code needs.
 * The constructors only lay things out; showing, hiding and clicks belong to the components that
 * hold the views. Three popups share one size, one message layout and one button row, while the
 * more-games popup has its own size and a row of icon cards.
 */
#include "menu/popups/notice_views.h"

#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr Vec2 kNoticeSize{620, 450};
// Y grows downward: the picture sits at -92, the headline at 4, the advice at 62 and the buttons
// at 150. The advice ends at 92 and a button 82 high starts at 109, so a taller advice box has 17
// units to grow into.
constexpr float kButtonRow = 150;

Popup& addNotice(Node& parent, std::string name, std::string title) {
    return parent.add<Popup>(wholeParent(std::move(name), true),
                             PopupLook{.size = kNoticeSize, .title = std::move(title)});
}

/// A picture in a halo, over a headline and a line of advice.
Node& addMessage(Popup& popup, std::string name, std::string art, std::string headline, std::string advice) {
    Node& message = popup.body().add(wholeParent(std::move(name)));
    // Added before the picture and at the same centre, so that the glow lies behind it.
    Image& halo = message.add<Image>({.at = {0, -92}, .size = {230, 230}}, "effects/glow");
    halo.setTint(theme::kSky);
    halo.setOpacity(0.6f);
    message.add<Image>({.at = {0, -92}, .size = {124, 124}}, std::move(art))
        .attach<Flourish>(Flourish::Sway, 5.f, 2.f);
    message.add<Text>({.at = {0, 4}, .size = {560, 46}}, std::move(headline), theme::kHeading);
    message.add<Text>({.at = {0, 62}, .size = {540, 60}}, std::move(advice),
                      theme::kCaption.sized(22).wrapped());
    return message;
}

// `x` is the button's centre. The quit popup's pair at 130 and -130, each 230 wide, leaves a gap
// of 30 between them.
Button& addAnswer(Popup& popup, std::string name, float x, const BoxStyle& box, std::string label) {
    return popup.body().add<Button>({.name = std::move(name), .at = {x, kButtonRow}, .size = {230, 82}},
                                    ButtonLook{.box = box, .label = std::move(label)});
}

}  // namespace

// Builds both messages on top of each other; whoever shows the popup has to activate one and
// deactivate the other first.
NotEnoughView::NotEnoughView(Node& parent)
    : notEnoughPopup(addNotice(parent, "notEnoughPopup", "OOPS!")),
      notEnoughCoinsObject(addMessage(notEnoughPopup, "notEnoughCoinsObject", "icons/coins",
                                      "Not enough coins", "Win a Challenge, or collect your free coins.")),
      notEnoughDiamondsObject(addMessage(notEnoughPopup, "notEnoughDiamondsObject", "icons/diamonds",
                                         "Not enough diamonds", "Level up or open kit bags to find more.")),
      okButton(addAnswer(notEnoughPopup, "Button_CancelNotEnoughCoin", 0, theme::kGoldButton, "OK")) {}

MoreGamesView::MoreGamesView(Node& parent)
    : moreGamesPanel(parent.add<Popup>(
          wholeParent("moreGamesPanel", true),
          PopupLook{.size = {780, 400}, .title = "MORE GAMES", .closeButton = "DeActive_moreGamesPanel"})) {
    for (const char* title : {"Tallowby Kicks", "Tallowby Karts", "Tallowby Tiles"}) {
        // The number of icons so far names the button and its picture and sets its column: 0, 1
        // and 2 give x = -236, 0 and 236, which leaves 20 between cards 216 wide.
        const std::string number = std::to_string(icons.size());
        Button& icon =
            moreGamesPanel.body().add<Button>({.name = "Button_GameIcon:" + number,
                                               .at = {(static_cast<float>(icons.size()) - 1) * 236, 24},
                                               .size = {216, 256}},
                                              ButtonLook{.box = theme::kCard});
        icon.face().add<Image>({.at = {0, -28}, .size = {164, 164}}, "games/" + number);
        icon.face().add<Text>({.at = {0, 86}, .size = {196, 36}}, title);
        // Comes last, because the number and the position above are read from the size before this
        // icon counts. The order here is also the index by which a click finds its address.
        icons.push_back(&icon);
    }
}

BadWordView::BadWordView(Node& parent)
    : badWordPopuppanel(addNotice(parent, "badWordPopuppanel", "FAIR PLAY")),
      okButton(addAnswer(badWordPopuppanel, "Close_badWordPopuppanel", 0, theme::kGoldButton, "OK")) {
    addMessage(badWordPopuppanel, {}, "icons/warning", "That's not cricket!",
               "Part of that name isn't allowed, so we have hidden it.");
}

QuitView::QuitView(Node& parent)
    : quitPopup(addNotice(parent, "quitPopup", "QUIT GAME")),
      noButton(addAnswer(quitPopup, "Button_ExitGameNO", 130, theme::kGoldButton, "STAY")),
      yesButton(addAnswer(quitPopup, "Button_ExitGameYes", -130, theme::kRedButton, "QUIT")) {
    addMessage(quitPopup, {}, "icons/stumps", "Calling it a day?", "Your progress is saved.");
}

}  // namespace tallowby

#include "multiplayer/lobbies/lobby_card_view.h"

#include "collection/looks/palette.h"
#include "engine/tweens.h"
#include "multiplayer/lobbies/lobby_rules.h"
#include "player/displays/profile_widgets.h"
#include "ui/celebration.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kCardStep = 205.6f;
constexpr float kInnerWidth = 176;
constexpr Vec2 kBagAt{0, -20};
constexpr float kFootY = 203;
constexpr Color kSocketTint = rgb(0x9fb0b0);

struct Ground {
    const char* name;
    Color color;
};

constexpr std::array<Ground, kLobbyCount> kGrounds{{
    {"BACK STREET", rgb(0x17a2b8)},
    {"BEACH CLUB", rgb(0x2f7df0)},
    {"VILLAGE OVAL", rgb(0x2fae55)},
    {"CITY GROUND", rgb(0xf07f1e)},
    {"NIGHT ARENA", rgb(0x8f4be8)},
    {"WORLD STAGE", rgb(0xe23a5b)},
}};

BoxStyle boxOf(Color color) {
    BoxStyle box = theme::button(color, blend(color, theme::kInk, 0.62f), blend(color, theme::kInk, 0.8f));
    box.gloss = 0;
    box.shadow = 10;
    return box;
}

std::string named(std::string_view member, int position) {
    return std::string(member) + ':' + std::to_string(position);
}

Button& addCard(Node& row, int position) {
    const float x = (static_cast<float>(position) - (kLobbyCount - 1) / 2.f) * kCardStep;
    return row.add<Button>(
        {.name = named("TranslateEnergy", position), .at = {x, -2}, .size = LobbyCardView::kSize},
        ButtonLook{.box = boxOf(kGrounds[position].color), .greysWhenDisabled = false});
}

Node& addContents(Button& card, int position) {
    Node& contents = card.face().add(wholeParent());
    contents.add<Text>({.at = {0, -231}, .size = {kInnerWidth, 34}}, kGrounds[position].name,
                       theme::kLabel.sized(23));
    contents.add<Image>({.at = {0, -152}, .size = {180, 120}, .layer = 1},
                        "lobbies/" + std::to_string(position));
    return contents;
}

Text& addOvers(Node& contents, int position) {
    Node& pill = contents.add<Panel>({.at = {0, -92}, .size = {128, 34}, .layer = 1}, theme::kPill);
    pill.add<Image>({.at = {-44, 0}, .size = {24, 24}}, "icons/ball");
    return pill.add<Text>({.name = named("overText", position), .at = {13, 0}, .size = {86, 30}}, "",
                          theme::kLabel.sized(21));
}

Text& addPrize(Node& contents, int position) {
    Node& well = contents.add<Panel>({.at = {0, 84}, .size = {kInnerWidth, 68}}, theme::kWell);
    well.add<Text>({.at = {0, -32}, .size = {100, 26}}, "WIN", theme::kLabel.sized(22));
    well.add<Image>({.at = {-58, 4}, .size = {48, 48}}, "icons/coins");
    return well.add<Text>({.name = named("prizeCoinText", position), .at = {24, 4}, .size = {112, 48}}, "",
                          theme::kNumber.sized(40));
}

Text& addFee(Node& contents, int position) {
    constexpr float kY = 142;
    contents.add<Text>({.at = {-50, kY}, .size = {64, 28}}, "Entry", theme::kLabel.sized(20));
    contents.add<Image>({.at = {0, kY}, .size = {28, 28}}, "icons/coin");
    return contents.add<Text>({.name = named("entryFeeText", position), .at = {52, kY}, .size = {70, 30}}, "",
                              theme::kLabel.aligned(Align::Left));
}

Panel& addPlay(Button& card, int position) {
    Panel& play = card.face().add<Panel>(
        {.name = named("PlayButtonObj", position), .at = {0, kFootY}, .size = {kInnerWidth, 72}},
        theme::kGreenButton);
    play.add<Text>({.at = {-34, -4}, .size = {88, 44}}, "PLAY", theme::kHeading);
    return play;
}

Node& addLock(Button& card, int position) {
    Node& lock = card.face().add(wholeParent(named("unlockObject", position), true));
    lock.add<Image>({.at = kBagAt + Vec2{52, 14}, .size = {76, 76}}, "icons/lock").setRotation(10);
    lock.add<Panel>({.at = {0, kFootY}, .size = {kInnerWidth, 70}}, theme::kWell);
    return lock;
}

}  // namespace

LobbyCardView::LobbyCardView(Node& row, int position)
    : card(addCard(row, position)),
      contents(addContents(card, position)),
      overText(addOvers(contents, position)),
      bagRays(addSunburst(contents, {.at = kBagAt, .size = {190, 190}}, theme::kGold)),
      bagImage(contents.add<Image>({.name = named("bagImage", position), .at = kBagAt, .size = {156, 117}})),
      prizeCoinText(addPrize(contents, position)),
      entryFeeText(addFee(contents, position)),
      PlayButtonObj(addPlay(card, position)),
      darkEnergyObj(PlayButtonObj.add<Image>({.at = {34, -4}, .size = {42, 42}}, "icons/energy")),
      energyReduceText(PlayButtonObj.add<Text>(
          {.name = named("energyReduceText", position), .at = {65, -4}, .size = {30, 40}}, "",
          theme::kNumber.sized(30))),
      unlockObject(addLock(card, position)),
      unlockLobbyText(unlockObject.add<Text>(
          {.name = named("unlockLobbyText", position), .at = {0, kFootY}, .size = {124, 60}}, "",
          theme::kLabel.sized(23).wrapped())),
      energyObj(row.add({.layer = 1})) {
    bagImage.attach<Flourish>(Flourish::Bob, 3.f, 2.f + 0.2f * static_cast<float>(position));
}

void LobbyCardView::present(const LobbyData& lobby, bool locked) {
    overText.setText(lobbyLengthText(lobby.overs));
    bagImage.setPicture(palette::bag(lobby.bagTypes));
    prizeCoinText.setNumber(lobby.prizeCoins);
    entryFeeText.setNumber(lobby.entryFee);
    energyReduceText.setNumber(lobby.reduceEnergy);
    unlockLobbyText.setText("Unlock at Level " + std::to_string(lobby.unlockAtLevel));

    unlockObject.setActive(locked);
    PlayButtonObj.setActive(!locked);
    bagRays.setActive(!locked);
    card.face().setTint(locked ? rgb(0x8c94b4) : kWhite);
}

void LobbyCardView::flyEnergy(const Node& source, double seconds) {
    darkEnergyObj.setTint(kSocketTint);
    Image& icon = energyObj.add<Image>({.name = "energyObj", .size = {56, 56}}, "icons/energy");
    icon.setCanvasPosition(source.canvasPosition());
    tweens::moveOnCanvas(icon, darkEnergyObj.canvasPosition(), {.seconds = seconds, .ease = Ease::InOutQuad});
}

void LobbyCardView::recallEnergy() {
    energyObj.destroyChildren();
    darkEnergyObj.setTint(kWhite);
}

}  // namespace tallowby

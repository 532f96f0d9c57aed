/*
 * Builds the main panel: the stadium with the batsman in front, a column on each side, and the
 * bats button, slots and version along the bottom. Most parts hang from the panel by an edge or
 * corner, so they keep their margins when its size changes. The nodes are only made here;
 * MainPanel and other components fill in the changing texts and listen for clicks.
 */
#include "menu/home/main_panel_view.h"

#include "menu/home/ambience.h"
#include "player/look/batsman_figure.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

constexpr float kMargin = 24;
constexpr float kModeStep = 190;

// `side` is both anchor and pivot, so `x` is the gap between the two edges: 24 with kLeft starts
// the column 24 in from the left, and -24 with kRight ends it 24 short of the right.
Node& addColumn(Node& panel, Vec2 side, float x, float width) {
    return panel.add({.at = {x, 0}, .size = {width, 720}, .anchor = side, .pivot = side});
}

ModeButton& addMode(Node& modes, int row, std::string name, const ModeLook& look) {
    return modes.add<ModeButton>({.name = std::move(name),
                                  .at = {0, -160 + kModeStep * static_cast<float>(row)},
                                  .size = ModeButton::kSize},
                                 look);
}

// Inside the pill's half width of 95, the dot sits at -74, the count spans -60 to 4, and "online"
// starts at 8. The count is a separate text so that it can change without touching the word.
Text& addOnlineCount(ModeButton& button) {
    Node& pill = button.words().add<Panel>({.at = {0, 32}, .size = {190, 34}}, theme::kPill);
    pill.add<Panel>({.at = {-74, 0}, .size = {14, 14}}, theme::barFill(theme::kGreen))
        .attach<Flourish>(Flourish::Pulse, 0.2f);
    pill.add<Text>({.at = {46, 0}, .size = {76, 28}}, "online", theme::kCaption.aligned(Align::Left));
    return pill.add<Text>({.name = "txtOnlinePlayersCount", .at = {-28, 0}, .size = {64, 28}}, "",
                          theme::kLabel.sized(21));
}

Button& addBatsButton(Node& panel) {
    Button& button = panel.add<Button>({.name = "OpenBatSystem",
                                        .at = {kMargin, -20},
                                        .size = {140, 140},
                                        .anchor = anchor::kBottomLeft,
                                        .pivot = anchor::kBottomLeft},
                                       ButtonLook{.box = theme::kBlueButton});
    struct Fanned {
        const char* art;
        float x;
        float degrees;
    };
    // The upright bat comes last so that it lies over the two that lean. The half turn stands the
    // art on its other end, giving angles of 160, 200 and 180 degrees.
    for (const Fanned& bat : {Fanned{"bats/6", -26, -20}, {"bats/14", 26, 20}, {"bats/0", 0, 0}}) {
        button.face()
            .add<Image>({.at = {bat.x, -30}, .size = {26, 120}}, bat.art)
            .setRotation(180 + bat.degrees);
    }
    button.face().add<Text>({.at = {0, 40}, .size = {124, 36}}, "BATS", theme::kHeading.sized(30));
    return button;
}

}  // namespace

Node& addMenuStadium(Node& parent) {
    return addBackdrop(parent, "field/menu_stadium");
}

// Twice the size of the logo that the panel itself carries, and bobbing where that one is still.
void addLargeLogo(Node& parent) {
    parent.add<Image>({.at = {0, -120}, .size = {720, 360}}, "ui/logo")
        .attach<Flourish>(Flourish::Bob, 6.f, 3.f);
}

// Several initialisers use a member set before them, as `batsman` uses characterCamera and the
// shine list uses the three mode buttons. Members are initialised in the order of their
// declaration, so the header has to keep these after what they use.
MainPanelView::MainPanelView(Node& panel)
    : stadium(addMenuStadium(panel)),
      characterCamera(panel.add({.name = "characterCamera", .at = {-226, -174}, .anchor = anchor::kBottom})),
      batsman(characterCamera.add<BatsmanFigure>({}, 420.f)),
      leftColumn(addColumn(panel, anchor::kLeft, kMargin, 300)),
      modes(addColumn(panel, anchor::kRight, -kMargin, ModeButton::kSize.x)),
      challengeButton(addMode(modes, 0, "Button_Challenge",
                              {theme::kGoldButton, "modes/challenge", "CHALLENGE", "Chase the target"})),
      multiplayerButton(addMode(modes, 1, "Button_Multiplayer",
                                {theme::kPurpleButton, "modes/multiplayer", "MULTIPLAYER", ""})),
      practiceButton(addMode(modes, 2, "Button_PlayOff",
                             {theme::kGreenButton, "modes/practice", "PRACTICE", "Bat for your best"})),
      txtOnlinePlayersCount(addOnlineCount(multiplayerButton)),
      batsButton(addBatsButton(panel)),
      slotPanel(panel.add({.name = "slotPanel",
                           .at = {-136, -14},
                           .size = {640, 150},
                           .anchor = anchor::kBottom,
                           .pivot = anchor::kBottom})),
      versionText(panel.add<Text>({.name = "versionText",
                                   .at = {-kMargin, -10},
                                   .size = {300, 26},
                                   .anchor = anchor::kBottomRight,
                                   .pivot = anchor::kBottomRight},
                                  "", theme::kLabel.sized(17).aligned(Align::Right))),
      shineImageOnButton{&challengeButton.shine(), &multiplayerButton.shine(), &practiceButton.shine()} {
    addCrowdLife(stadium);
    // The batsman is already a child of this node, and the glow's layer of -1 is what puts it
    // behind him.
    addLimelight(characterCamera);
    addTravellingStar(challengeButton.face());
    // Centred about a quarter of the way down, 184 on a panel 720 high, and 36 right of the
    // middle.
    panel.add<Image>({.at = {36, 0}, .size = {360, 180}, .anchor = {0.5f, 0.255f}}, "ui/logo");
}

}  // namespace tallowby

#include "stress/random_play/way_out.h"

#include "contracts/scenes.h"
#include "stress/random_play/controls.h"
#include "support/batting_steps.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

constexpr int kMostTries = 150;
/// Seldom enough for a pile of popups to be closed before the key opens the settings again.
constexpr int kKeyEvery = 6;
constexpr double kSecondsBetweenTries = 0.7;

/// For the screens that the back key does not leave, the most pressing first.
constexpr std::string_view kWaysOn[] = {
    "CloseTestAd",         "CancelTestAccount",  "Button_Offline",     "Button_CloseNetworkPopup",
    "Button_ExitGame_Yes", "Button_ClaimReward", "Close_BagOpenPanel", "OpenBag",
    "Button_GoAhead",      "Button_MainMenu",    "Button_Guest",       "Button_Proceed",
    "FirstStepFunction",   "tapOnPlayOffButton", "SecondStepFunction", "countrySelectButton:0",
    "overselectbutton",    "nextButton",         "CompletedFTUE",      "StartGame",
};

/// How the names of buttons that close something begin.
constexpr std::string_view kClosers[] = {"Close",         "close",   "DeActive_", "Button_Close",
                                         "Button_Cancel", "btnBack", "btnClose"};

bool closesSomething(const Control& control) {
    // The cover around an open drop-down has no name.
    return control.name.empty() || std::ranges::any_of(kClosers, [&](std::string_view start) {
               return control.name.starts_with(start);
           });
}

const Control* find(const std::vector<Control>& controls, std::string_view name) {
    const auto found = std::ranges::find(controls, name, &Control::name);
    return found != controls.end() && found->enabled ? &*found : nullptr;
}

bool isHome(HeadlessGame& game, const std::vector<Control>& controls) {
    return game.scene() == scene::kMainMenu && menuStateOf(game) == MenuState::Main &&
           find(controls, "Button_PlayOff");
}

/// A form refuses some names.
void enterProperName(HeadlessGame& game, const std::vector<Control>& controls) {
    const Control* field = find(controls, "playerNameInputFiled");
    if (!field) return;
    game.tap(field->pixel);
    if (game.isRunning() && game.app().input().hasFocus()) game.type("Asha");
}

void tryToLeave(HeadlessGame& game, const std::vector<Control>& controls, bool byTheKey) {
    for (const std::string_view name : kWaysOn) {
        const Control* control = find(controls, name);
        if (!control) continue;
        if (name == "Button_Proceed") enterProperName(game, controls);
        if (game.isRunning()) game.tap(control->pixel);
        return;
    }
    // The forced update prompt is left only by the top bar, for a panel that the key leaves.
    const Control* topBar = find(controls, "OpenSettingPanel");
    if (topBar && game.sees("updateForcePanel")) return game.tap(topBar->pixel);
    const auto closer = std::ranges::find_if(controls, closesSomething);
    if (!byTheKey && closer != controls.end()) return game.tap(closer->pixel);
    game.sees("SecondFTUE") ? tapField(game) : game.back();
}

}  // namespace

void wake(HeadlessGame& game) {
    if (!game.isRunning()) game.start();
    if (game.app().isPaused()) game.resume();
}

void findWayOut(HeadlessGame& game) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        game.wait(kSecondsBetweenTries);
        wake(game);
        game.net(true);
        const std::vector<Control> controls = controlsInReach(game);
        if (isHome(game, controls)) return;
        tryToLeave(game, controls, tries % kKeyEvery == 0);
    }
    wake(game);
    std::string screen = "no way out of " + game.scene() + ", which shows:";
    for (const NodeReport& node : game.look()) screen += ' ' + node.name;
    screen += "\nin reach:";
    for (const Control& control : controlsInReach(game)) screen += ' ' + control.name;
    throw std::runtime_error(screen);
}

}  // namespace tallowby

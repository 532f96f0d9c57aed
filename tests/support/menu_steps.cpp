#include "support/menu_steps.h"

#include <stdexcept>

#include "contracts/pref_keys.h"
#include "contracts/scenes.h"

namespace tallowby {
namespace {

/// Long enough for whatever has just appeared to ease into its place.
constexpr double kSettleSeconds = 0.5;

}  // namespace

GameSetup returningPlayer(GameSetup setup) {
    setup.preferences.emplace(pref::kFirstLogin, 1);
    setup.preferences.emplace(pref::kFtueFinish, 1);
    return setup;
}

HeadlessGame& reachMainPanel(HeadlessGame& game) {
    game.waitForScene(scene::kMainMenu);
    if (!game.waitUntil([&] { return game.sees("allPanel:0") || game.sees("noNetworkPopup"); })) {
        throw std::runtime_error("the loading panel never gave way");
    }
    game.wait(kSettleSeconds);
    if (game.sees("noNetworkPopup")) game.tap("Button_Offline");
    return game;
}

HeadlessGame& logInAsGuest(HeadlessGame& game, const std::string& name) {
    press(reachMainPanel(game), "Button_Guest");
    if (!name.empty()) {
        press(game, "playerNameInputFiled");
        game.type(name);
    }
    press(game, "Button_Proceed");
    game.waitWhile("AdLoadingpanel");
    game.waitFor("step1Object");
    return game;
}

HeadlessGame& followMenuTutorial(HeadlessGame& game, int country) {
    for (const char* step : {"FirstStepFunction", "tapOnPlayOffButton", "SecondStepFunction"})
        press(game, step);
    press(game, "countrySelectButton:" + std::to_string(country));
    press(game, "overselectbutton");
    press(game, "nextButton");
    return game;
}

void press(HeadlessGame& game, std::string_view name) {
    game.waitFor(name);
    game.wait(kSettleSeconds);
    game.tap(name);
}

void waitPastOffers(HeadlessGame& game, std::string_view name) {
    const auto offerOnShow = [&]() -> const char* {
        for (const char* button : {"CloseTestAd", "Button_ClaimReward"}) {
            if (game.sees(button)) return button;
        }
        return nullptr;
    };
    while (game.waitUntil([&] { return offerOnShow() || game.sees(name); }) && offerOnShow()) {
        const char* button = offerOnShow();
        press(game, button);
        game.waitWhile(button);
    }
    game.waitFor(name, 0);
}

void goHome(HeadlessGame& game) {
    waitPastOffers(game, "Button_MainMenu");
    press(game, "Button_MainMenu");
    reachMainPanel(game);
}

MenuState menuStateOf(HeadlessGame& game) {
    return game.run([] { return MenuStatus::instance().gameState; });
}

}  // namespace tallowby

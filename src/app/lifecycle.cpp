/*
 * The app is told first and the network settles second, so that messages sent by the pause or quit
 * handling also get their moment.
 */
#include "app/lifecycle.h"

#include "engine/app.h"

namespace tallowby {

namespace {

constexpr double kPartingSeconds = 0.5;

void letTrafficLeave(App& app) {
    const App::Scope scope(app);
    app.attempt([&] { app.platform().network().settle(kPartingSeconds); });
}

}  // namespace

void pauseGame(App& app) {
    app.pause();
    letTrafficLeave(app);
}

void quitGame(App& app) {
    app.quit();
    letTrafficLeave(app);
}

}  // namespace tallowby

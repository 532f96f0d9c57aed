/*
 * Sets up the splash scene's logging and screen fit, and plays its timed sequence of two screens
 * before loading the scene named in the settings.
 */
#include "frame/splash.h"

#include "engine/app.h"
#include "frame/aspect_ratio.h"

namespace tallowby {
namespace {

constexpr double kSplashSeconds = 1.5;

}  // namespace

CheckRatioOnSplash::CheckRatioOnSplash(Node& node) : Behaviour(node) {
    platform().log().setDebugEnabled(settings().flag("splash.enableDebug"));
    applyFourByThreeRule();
}

Task SplashLoader::run() {
    // Only the logo's time comes from the settings; the splash screen's is fixed at
    // kSplashSeconds.
    const double waitTimeInSeconds = settings().number("splash.waitTimeInSeconds");
    view_.logoScreen.show();
    co_await seconds(waitTimeInSeconds);
    view_.logoScreen.hide();
    view_.splashScreen.show();
    co_await seconds(kSplashSeconds);
    logDebug("##### NEW ####  Splash Screen Over");
    app().scenes().load(settings().text("splash.nextScene"));
}

}  // namespace tallowby

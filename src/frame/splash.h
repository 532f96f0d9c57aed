#pragma once

#include "engine/node.h"

namespace tallowby {

struct SplashView {
    explicit SplashView(Node& root);

    Node& logoScreen;
    Node& splashScreen;
};

/// Sets the run's debug-log switch, and fits the splash to a 4:3 screen.
class CheckRatioOnSplash : public Behaviour {
public:
    explicit CheckRatioOnSplash(Node& node);
};

/// Shows the logo screen, then the splash screen, then loads the next scene.
class SplashLoader : public Behaviour {
public:
    explicit SplashLoader(Node& root) : Behaviour(root), view_(root) {}

private:
    void onStart() override { start(run()); }
    Task run();

    SplashView view_;
};

}  // namespace tallowby

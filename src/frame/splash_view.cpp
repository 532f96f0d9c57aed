/*
 * Builds the logo screen and the splash screen for SplashLoader to show in turn. On each, the
 * foreground sits in a node of its own that pops in when shown, while the background stays still.
 */
#include "engine/app.h"
#include "engine/tweens.h"
#include "frame/splash.h"
#include "ui/flourish.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

// Ties the animation to the moment of showing, so SplashLoader only has to show a screen.
class PopInWhenShown : public Behaviour {
public:
    using Behaviour::Behaviour;

private:
    void onShow() override { tweens::popIn(node()); }
};

Node& addLogoScreen(Node& root) {
    Node& screen = root.add<Shade>(wholeParent("logoScreen", true), theme::kInk);
    // An empty node that gathers the glow, the image and the texts, so that they pop in as one.
    Node& mark = screen.add({});
    mark.add<Image>({.at = {0, -60}, .size = {460, 460}}, "effects/glow")
        .setTint(theme::kAmber.withAlpha(0.35f));
    mark.add<Image>({.at = {0, -50}, .size = {240, 240}}, "ui/studio");
    mark.add<Text>({.at = {0, 120}, .size = {600, 60}}, "TALLOWBY", TextStyle{.size = 52});
    mark.add<Text>({.at = {0, 168}, .size = {600, 30}}, "p r e s e n t s", theme::kCaption);
    mark.attach<PopInWhenShown>();
    return screen;
}

Node& addSplashScreen(Node& root) {
    Node& screen = root.add(wholeParent("splashScreen", true));
    addBackdrop(screen, "field/menu_stadium");
    Node& title = screen.add({.at = {0, -40}});
    // The bobbing is on the image and the pop-in on its parent, so the two animations move
    // different nodes.
    title.add<Image>({.size = {760, 380}}, "ui/logo").attach<Flourish>(Flourish::Bob, 6.f, 2.f);
    title.add<Text>({.at = {0, 250}, .size = {900, 50}}, "One tap. One ball. Make it count.",
                    theme::kHeading);
    title.attach<PopInWhenShown>();
    return screen;
}

}  // namespace

SplashView::SplashView(Node& root) : logoScreen(addLogoScreen(root)), splashScreen(addSplashScreen(root)) {}

}  // namespace tallowby

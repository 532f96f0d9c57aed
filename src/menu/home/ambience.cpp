/*
 * Adds decorations that run by themselves, so the caller keeps no handle to them. Each hangs from
 * the node passed in and is placed relative to it.
 */
#include "menu/home/ambience.h"

#include "frame/effects/menu_effects.h"
#include "ui/flourish.h"

namespace tallowby {
namespace {

/// Shares of the stadium that lie in the stands on a screen of any shape.
constexpr Vec2 kCameras[] = {{0.03f, 0.44f}, {0.12f, 0.52f}, {0.24f, 0.55f}, {0.29f, 0.6f},
                             {0.34f, 0.55f}, {0.55f, 0.59f}, {0.6f, 0.54f},  {0.64f, 0.6f}};
constexpr double kSecondsBetweenCameras = 0.7;

}  // namespace

void addCrowdLife(Node& stadium) {
    double delay = 0;
    for (const Vec2 spot : kCameras) {
        Node& camera = stadium.add({.anchor = spot});
        Node& flash = camera.add<Image>({.size = {96, 96}, .hidden = true}, "effects/sparkle");
        // The delays run 0, 0.7, 1.4 and so on to 4.9 seconds, so the cameras do not flash in
        // step. Both captures refer to the nodes themselves and stay good after the loop has moved
        // on.
        camera.after(delay, [&camera, &flash] { camera.attach<FlashController>(flash); });
        delay += kSecondsBetweenCameras;
    }

    const std::vector<Vec2> round{{40, 0}, {84, -10}, {96, 10}, {56, 16}};
    stadium.add({.at = {26, 130}, .anchor = anchor::kTopLeft})
        .add<Image>({.at = round.back(), .size = {112, 56}}, "field/blimp")
        .attach<UIWayPointManager>(round, 7.f);
}

void addLimelight(Node& feet) {
    Image& glow = feet.add<Image>({.at = {10, -210}, .size = {600, 600}, .layer = -1}, "effects/glow");
    glow.setTint(rgb(0xffe9b0));
    glow.setOpacity(0.55f);
}

void addTravellingStar(Node& button) {
    // The path is inset by 8 and 6: a 200 by 100 button gives a corner of {92, 44}. The size is
    // read only once, so it must be settled before the call.
    const Vec2 corner = button.size() / 2 - Vec2{8, 6};
    // Clockwise from the top middle, with the first point repeated to close the ring.
    const std::vector<Vec2> edge{{0, -corner.y}, {corner.x, -corner.y}, corner,
                                 {0, corner.y},  {-corner.x, corner.y}, -corner,
                                 {0, -corner.y}};
    Node& star = button.add({.at = edge.front()});
    star.add<Image>({.size = {46, 46}}, "effects/sparkle").attach<Flourish>(Flourish::Pulse, 0.25f, 0.5f);
    star.attach<StarMovingController>(edge, 0.7);
}

}  // namespace tallowby

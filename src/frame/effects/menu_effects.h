#pragma once

#include <vector>

#include "ui/graphics.h"

namespace tallowby {

/// Every few seconds shows a flash and swells and shrinks its own node, which holds that flash.
class FlashController : public Behaviour {
public:
    FlashController(Node& node, Node& flash) : Behaviour(node), flashObject(flash) {}

private:
    void onStart() override;
    void ChangePosition();
    Task closeTheObject();

    Node& flashObject;
};

/// Carries its node along a path of positions, for ever.
class StarMovingController : public Behaviour {
public:
    StarMovingController(Node& node, std::vector<Vec2> path, double secondsEachLeg = 0.1)
        : Behaviour(node), points(std::move(path)), waitTime(secondsEachLeg) {}

private:
    void onStart() override { start(StartMove()); }
    Task StartMove();

    std::vector<Vec2> points;
    double waitTime;
};

/// Spins its node about the vertical axis, like a coin on a table.
class Rotate : public Behaviour {
public:
    using Behaviour::Behaviour;

private:
    void onFrame() override;

    float angle = 0;
};

/// Moves its node from position to position at a steady speed, round and round.
class UIWayPointManager : public Behaviour {
public:
    UIWayPointManager(Node& node, std::vector<Vec2> path, float unitsPerSecond = 10)
        : Behaviour(node), points(std::move(path)), speed(unitsPerSecond) {}

private:
    void onShow() override;
    void onFrame() override;

    std::vector<Vec2> points;
    float speed;
    Vec2 target;
    std::size_t wavepointIndex = 0;
};

}  // namespace tallowby

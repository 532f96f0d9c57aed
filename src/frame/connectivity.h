#pragma once

#include <functional>

#include "engine/task.h"

namespace tallowby {

/// How the connectivity probe asks. By default it fetches the probe page.
struct Probe {
    /// Above 0: pings the probe host instead, and waits that many seconds of game time.
    double pingLimit = 0;
    /// With no network the probe answers false at once. Unless this is set it then asks all the
    /// same, so its caller can hear false twice, or false and then true.
    bool answersOnce = false;
};

/// Start it on the owner of `answer`: `start(checkInternetConnection([this](bool online) {...}))`.
Task checkInternetConnection(std::function<void(bool)> answer, Probe probe = {});

}  // namespace tallowby

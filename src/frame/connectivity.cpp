/*
 * Asks the platform whether a network is reachable, then confirms it with either a ping or a page
 * fetch. It runs as a task, so frames go on while it waits, and the result goes to the callback.
 */
#include "frame/connectivity.h"

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr double kPageTimeoutSeconds = 15;

}  // namespace

Task checkInternetConnection(std::function<void(bool)> answer, Probe probe) {
    if (!platform().network().reachable()) {
        answer(false);
        if (probe.answersOnce) co_return;
    }
    if (probe.pingLimit > 0) {
        const Pending<double> ping = platform().pinger().ping(settings().text("addresses.pingHost"));
        const double deadline = frameTime().game + probe.pingLimit;
        while (!ping.ready() && frameTime().game <= deadline) co_await nextFrame();
        // Judged by the clock: a ping first seen ready on a frame past the deadline still counts
        // as a failure.
        answer(frameTime().game <= deadline);
        co_return;
    }
    const WebRequest request{.url = settings().text("addresses.probePage"),
                             .timeoutSeconds = kPageTimeoutSeconds};
    Pending<WebReply> page = platform().http().send(request);
    co_await page;
    answer(page.value().ok());
}

}  // namespace tallowby

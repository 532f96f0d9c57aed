#include "app/stand_ins/test_ad_player.h"

#include <algorithm>

#include "app/stand_ins/back_key_trap.h"

namespace tallowby {
namespace {

/// A finished ad closes itself after this, well before the menu gives up waiting for it.
constexpr double kEndCardSeconds = 2;

bool isListed(std::string_view setting, std::string_view source) {
    const std::vector<std::string> sources = settings().texts(setting);
    return std::ranges::find(sources, source) != sources.end();
}

}  // namespace

TestAdPlayer::TestAdPlayer(Node& node) : Behaviour(node), view_(node) {
    listen(view_.skipButton.clicked, [this] { close(); });
    listen(view_.closeButton.clicked, [this] { close(); });
    view_.screen.attach<BackKeyTrap>([this] {
        if (backCloses_) close();
    });
}

bool TestAdPlayer::fills(std::string_view source) {
    return platform().network().reachable() && !isListed("testAds.noFill", source);
}

bool TestAdPlayer::play(AdFormat format, std::string_view source, Ended ended) {
    if (ended_ || isListed("testAds.failToShow", source)) return false;
    ended_ = std::move(ended);
    watched_ = false;
    // A stray key must not cost the player a reward.
    backCloses_ = format == AdFormat::Interstitial;
    app().input().clearFocus();
    view_.showPlaying(format, source);
    run_ = start(run(format));
    return true;
}

Task TestAdPlayer::run(AdFormat format) {
    const double length = settings().number("testAds.seconds");
    for (const double end = frameTime().real + length; !frameTime().reached(end, true);) {
        view_.showProgress(end - frameTime().real, length);
        co_await nextFrame();
    }
    watched_ = backCloses_ = true;
    view_.showEnd(format);
    co_await realSeconds(kEndCardSeconds);
    close();
}

void TestAdPlayer::onQuit() {
    // The end card has promised the reward.
    if (watched_) close();
}

void TestAdPlayer::close() {
    run_.cancel();
    view_.screen.hide();
    if (const Ended ended = std::exchange(ended_, {})) ended(watched_);
}

}  // namespace tallowby

#include "frame/tips.h"

#include "engine/app.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr double kFirstTipDelay = 0.1;

}  // namespace

std::vector<std::string> loadingTips() {
    return split(trim(platform().assets().read("data/tips.txt")), '\n');
}

TipsChangeManager::TipsChangeManager(Node& text, std::vector<std::string> tips, double secondsEach)
    : Behaviour(text),
      tipText(dynamic_cast<Text&>(text)),
      tipsArray(std::move(tips)),
      waitTime(secondsEach) {}

void TipsChangeManager::onShow() {
    changing_ = every(kFirstTipDelay, waitTime, [this] { ChangeTips(); });
}

void TipsChangeManager::ChangeTips() {
    if (tipsArray.empty()) return;
    // A step of less than the list's length lands on any tip but the last one shown.
    const int count = static_cast<int>(tipsArray.size());
    const int randomNumber = (LastRand + app().decorRandom().range(1, count)) % count;
    LastRand = randomNumber;
    tipText.setText(tipsArray[randomNumber]);
}

}  // namespace tallowby

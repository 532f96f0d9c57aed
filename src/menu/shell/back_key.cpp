/*
 * Looks for a back press each frame and gives it to one handler at most. The first run comes
 * before everything, then the first shown overlay, then the current menu state.
 */
#include "menu/shell/back_key.h"

#include "contracts/pref_keys.h"
#include "engine/app.h"
#include "frame/offline_mode.h"
#include "frame/toast.h"

namespace tallowby {

BackKey::BackKey(Node& root, GameManager& menu) : MenuComponent(root, menu) {
    serve(
        MenuOverlay::NoNetwork, [] { return OffineScenarioSystem::instance().isPopupShown(); }, refuse);
}

void BackKey::serve(MenuOverlay overlay, std::function<bool()> isShown, Callback action) {
    overlays_[overlay] = {std::move(isShown), std::move(action)};
}

void BackKey::serve(MenuOverlay overlay, Node& node, Callback action) {
    serve(
        overlay, [&node] { return node.isShown(); }, std::move(action));
}

void BackKey::refuse() {
    showToast(toast::kNoBackKey);
}

void BackKey::onFrame() {
    if (!app().input().takeBackPress() || menu_.stage().AdLoadingpanel().isActive()) return;
    if (prefs().getInt(pref::kFtueFinish) != 1 || prefs().getInt(pref::kFirstLogin) != 1) return firstRun_();

    // The map runs in enum order, so with NotEnough and Energy both shown, a press reaches
    // NotEnough alone.
    for (const auto& [which, overlay] : overlays_) {
        if (overlay.isShown()) return overlay.action();
    }
    if (const auto served = states_.find(menu_.gameState()); served != states_.end()) served->second();
}

}  // namespace tallowby

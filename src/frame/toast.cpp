/*
 * Shows a short notice near the bottom of the scene and hides it after a second. Callers use
 * showToast, which looks up the scene's handler and does nothing when there is none. The handler
 * owns both the view and the timer job, so a new message reuses the same panel and restarts the
 * countdown.
 */
#include "frame/toast.h"

#include "engine/app.h"
#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr double kToastSeconds = 1;
constexpr int kAboveTheScene = 1000;
/// Low enough to leave in sight the bottom edge of a popup as tall as the update prompts on the
/// widest screens, since the back key toasts over them.
constexpr float kAboveTheBottom = 60;
constexpr BoxStyle kToastBox{.top = kWhite,
                             .bottom = rgb(0xdfe8ff),
                             .radius = 34,
                             .border = 3,
                             .borderColor = theme::kInk,
                             .shadow = 10};

}  // namespace

// The text is created inside the panel, so the panel's member has to be initialised first.
ToastView::ToastView(Node& root)
    : ToastMessagePopup(root.add<Panel>({.name = "ToastMessagePopup",
                                         .at = {0, -kAboveTheBottom},
                                         .size = {800, 68},
                                         .anchor = anchor::kBottom,
                                         .layer = kAboveTheScene,
                                         .hidden = true},
                                        kToastBox)),
      toastText(ToastMessagePopup.add<Text>({.name = "toastText", .size = {750, 56}}, "",
                                            theme::kBody.colored(theme::kInk))) {}

void ToastMessageHandler::Show_ToastMessage(std::string_view message) {
    // The full stop is added here, so "Restricted during tutorial" is shown as "Restricted during
    // tutorial." with its stop.
    view_.toastText.setText(std::string(message) + ".");
    view_.ToastMessagePopup.show();
    tweens::popIn(view_.ToastMessagePopup);
    // The new job takes the old one's place. A second toast at 0.6 s therefore stays until 1.6 s,
    // where the first one's job would have hidden it at 1.0 s.
    showpopUp.replace(after(kToastSeconds, [this] {
        view_.toastText.setText({});
        view_.ToastMessagePopup.hide();
    }));
}

void showToast(std::string_view message) {
    if (auto* handler = ToastMessageHandler::find()) handler->Show_ToastMessage(message);
}

bool requireNetwork() {
    if (platform().network().reachable()) return true;
    showToast(toast::kNoInternet);
    return false;
}

}  // namespace tallowby

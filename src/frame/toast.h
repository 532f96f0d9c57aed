#pragma once

#include <string_view>

#include "engine/registry.h"
#include "ui/graphics.h"

namespace tallowby {

namespace toast {
inline constexpr std::string_view kNoInternet = "No Internet connection...";
inline constexpr std::string_view kNotSynced = "Game data is not updated, re-launch the game online";
inline constexpr std::string_view kNoAd = "No AD is available. Please try later";
inline constexpr std::string_view kNoBackKey = "Device back button functionality is not available here";
inline constexpr std::string_view kInTutorial = "Restricted during tutorial";
inline constexpr std::string_view kMatchVoid = "Opponent never joined: your entry fee is back";
}  // namespace toast

struct ToastView {
    explicit ToastView(Node& root);

    Panel& ToastMessagePopup;
    Text& toastText;
};

/// The scene's one-line notice, above everything else in it. Each scene attaches one to its root.
class ToastMessageHandler : public Behaviour, public Singleton<ToastMessageHandler> {
public:
    explicit ToastMessageHandler(Node& root) : Behaviour(root), view_(root) {}

    /// Replaces the toast on show.
    void Show_ToastMessage(std::string_view message);
    bool isShowing() const { return showpopUp.active(); }

private:
    ToastView view_;
    JobHandle showpopUp;
};

void showToast(std::string_view message);

/// For a button that needs the network: false, after the usual toast, when there is none.
bool requireNetwork();

}  // namespace tallowby

#include "app/stand_ins/desktop_share_sheet.h"

#include "engine/app.h"
#include "engine/tweens.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

/// Longer than the game's own toasts, because it tells the player what to do next.
constexpr double kNoticeSeconds = 4;

}  // namespace

void DesktopShareSheet::share(const Parcel& parcel) {
    const bool hasBoth = !parcel.text.empty() && !parcel.filePath.empty();
    platform().device().copyToClipboard(parcel.text + (hasBoth ? "\n" : "") + parcel.filePath);
    say(parcel.filePath.empty() ? "Copied to the clipboard: paste it to share"
                                : "The picture's path is on the clipboard");
}

void DesktopShareSheet::mail(const std::vector<std::string>& recipients, const Parcel& parcel) {
    std::string to;
    for (const std::string& recipient : recipients)
        to += (to.empty() ? "" : ",") + replaceAll(percentEncode(recipient), "%40", "@");
    platform().device().openUrl(fmt::format("mailto:{}?subject={}&body={}", to, percentEncode(parcel.subject),
                                            percentEncode(replaceAll(parcel.text, "\n", "\r\n"))));
    if (parcel.filePath.empty()) return say("Opening your mail program");
    // A mailto: address cannot carry a file.
    platform().device().copyToClipboard(parcel.filePath);
    say("Attach the screenshot: its path is on the clipboard");
}

void DesktopShareSheet::say(std::string message) {
    notice_.toastText.setText(std::move(message));
    notice_.ToastMessagePopup.show();
    tweens::popIn(notice_.ToastMessagePopup);
    hiding_.replace(afterReal(kNoticeSeconds, [this] { notice_.ToastMessagePopup.hide(); }));
}

}  // namespace tallowby

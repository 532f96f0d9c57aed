/*
 * Hands a parcel over through the clipboard or the player's mail program, and tells the player in
 * a notice what to do next. Both the notice's hiding and the mail job are held in handles, so a
 * new one takes the place of the last.
 */
#include "app/stand_ins/desktop_share_sheet.h"

#include "engine/app.h"
#include "engine/tweens.h"
#include "frame/open_address.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {
namespace {

/// Longer than the game's own toasts, because it tells the player what to do next.
constexpr double kNoticeSeconds = 4;

}  // namespace

void DesktopShareSheet::share(const Parcel& parcel) {
    const bool hasBoth = !parcel.text.empty() && !parcel.filePath.empty();
    // The line break is added only between two non-empty parts, so a lone text or path is copied
    // exactly as it is.
    platform().device().copyToClipboard(parcel.text + (hasBoth ? "\n" : "") + parcel.filePath);
    say(parcel.filePath.empty() ? "Copied to the clipboard: paste it to share"
                                : "The picture's path is on the clipboard");
}

void DesktopShareSheet::mail(const std::vector<std::string>& recipients, const Parcel& parcel) {
    std::string to;
    std::string shown;
    for (const std::string& recipient : recipients) {
        // Each recipient is encoded before joining, so a comma inside one cannot pass for a
        // separator. The @ is put back to keep the address readable.
        to += (to.empty() ? "" : ",") + replaceAll(percentEncode(recipient), "%40", "@");
        shown += (shown.empty() ? "" : ", ") + recipient;
    }
    // A mailto: body wants CRLF line breaks. They are put in before encoding, since no plain
    // newline is left to find afterwards.
    const std::string url = fmt::format("mailto:{}?subject={}&body={}", to, percentEncode(parcel.subject),
                                        percentEncode(replaceAll(parcel.text, "\n", "\r\n")));
    AddressWords words{.opening = "Opening your mail program",
                       .failed = "No mail program could open: write to " + shown};
    if (!parcel.filePath.empty()) {
        // A mailto: address cannot carry a file.
        platform().device().copyToClipboard(parcel.filePath);
        words.opening = "Attach the screenshot: its path is on the clipboard";
    }
    mailing_.replace(
        start(openAddress(url, std::move(words), [this](std::string_view line) { say(std::string(line)); })));
}

void DesktopShareSheet::say(std::string message) {
    notice_.toastText.setText(std::move(message));
    notice_.ToastMessagePopup.show();
    tweens::popIn(notice_.ToastMessagePopup);
    // Replacing the earlier hide gives each message its full time: one said 3 seconds after
    // another goes at 7 seconds, not at 4.
    hiding_.replace(afterReal(kNoticeSeconds, [this] { notice_.ToastMessagePopup.hide(); }));
}

}  // namespace tallowby

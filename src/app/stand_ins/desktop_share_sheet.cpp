#include "app/stand_ins/desktop_share_sheet.h"

#include "engine/app.h"
#include "frame/toast.h"
#include "platform/codecs.h"
#include "platform/text.h"

namespace tallowby {

void DesktopShareSheet::share(const Parcel& parcel) {
    const bool hasBoth = !parcel.text.empty() && !parcel.filePath.empty();
    platform().device().copyToClipboard(parcel.text + (hasBoth ? "\n" : "") + parcel.filePath);
    showToast(parcel.filePath.empty() ? "Copied to the clipboard: paste it to share"
                                      : "The picture's path is on the clipboard");
}

void DesktopShareSheet::mail(const std::vector<std::string>& recipients, const Parcel& parcel) {
    std::string to;
    for (const std::string& recipient : recipients)
        to += (to.empty() ? "" : ",") + replaceAll(percentEncode(recipient), "%40", "@");
    platform().device().openUrl(fmt::format("mailto:{}?subject={}&body={}", to, percentEncode(parcel.subject),
                                            percentEncode(replaceAll(parcel.text, "\n", "\r\n"))));
    if (parcel.filePath.empty()) return showToast("Opening your mail program");
    // A mailto: address cannot carry a file.
    platform().device().copyToClipboard(parcel.filePath);
    showToast("Attach the screenshot: its path is on the clipboard");
}

}  // namespace tallowby

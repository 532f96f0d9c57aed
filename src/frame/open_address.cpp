#include "frame/open_address.h"

#include "engine/app.h"
#include "frame/toast.h"

namespace tallowby {
namespace {

/// A desktop with nothing to open an address fails within milliseconds. One that has something may
/// stay until the browser closes, so past this the address counts as on its way.
constexpr double kSecondsToFail = 1.5;
constexpr double kLookEvery = 0.1;

}  // namespace

Task openAddress(std::string url, AddressWords words, std::function<void(std::string_view)> say) {
    const std::shared_ptr<const AddressOpening> opening = platform().device().openUrl(url);
    using Outcome = AddressOpening::Outcome;
    for (double waited = 0; opening->outcome() == Outcome::Pending && waited < kSecondsToFail;
         waited += kLookEvery) {
        co_await realSeconds(kLookEvery);
    }
    if (opening->outcome() == Outcome::Failed) {
        logWarning("Nothing on the desktop opened the address");
        say(words.failed);
    } else if (!words.opening.empty()) {
        say(words.opening);
    }
}

Task openWebPage(std::string url) {
    return openAddress(std::move(url), {.opening = {}, .failed = std::string(address_words::kNoBrowser)},
                       showToast);
}

}  // namespace tallowby

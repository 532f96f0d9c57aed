#pragma once

#include <string>

#include "engine/event.h"
#include "engine/registry.h"

namespace tallowby {

/// The run's event hub.
struct GameEvents {
    static GameEvents& instance() { return runWide<GameEvents>(); }

    static void ReceivedJsonData() { instance().OnReceivedJsonData.raise(); }
    static void GetPlayerCount() { instance().OnGetPlayerCount.raise(); }
    static void CountrySelected() { instance().OnCountrySelected.raise(); }
    static void GetCountryCode(const std::string& cCode) { instance().OnGetCountryCode.raise(cCode); }

    /// The remote configuration has been fetched and applied.
    Event<> OnReceivedJsonData;
    Event<> OnGetPlayerCount;
    Event<> OnCountrySelected;
    Event<const std::string&> OnGetCountryCode;
};

}  // namespace tallowby

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/analytics_names.h"
#include "platform/outside/ad_networks.h"

namespace tallowby {

/// Every analytics event of the game goes through here, fire and forget.
struct FirebaseEventManager {
    /// Sends the text when it is not empty, else the number when it is not negative, else nothing.
    static void FirebaseCallEvent(EventName eventName, ParameterName parameterName,
                                  std::string_view value = {}, int valueInt = -1);
    /// Sends the text even when it is empty.
    static void FirebaseCallEventStrings(EventName eventName, ParameterName parameterName,
                                         std::string_view value);

    static void LogEventEarnCurrency(CurrencyType currencyType, std::int64_t value,
                                     CurrencyPlacement placement, CurrencySource source);
    static void LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value,
                                      CurrencyPlacement placement);
    static void LogEventEarnDiamondCurrency(CurrencyType currencyType, std::int64_t value,
                                            CurrencyPlacement placement, CurrencySource source);
    static void LogEventSpendDiamondCurrency(CurrencyType currencyType, std::int64_t value,
                                             CurrencyPlacement placement);
    static void LogPaidAdImpression(const AdValue& value, std::string_view adUnitId,
                                    std::string_view network);
};

inline void logTutorialStep(ftueKeys step) {
    FirebaseEventManager::FirebaseCallEventStrings(EventName::tutorial_event, ParameterName::ftue,
                                                   nameOf(step));
}

}  // namespace tallowby

/*
 * Turns the game's typed analytics calls into named events with parameters and passes them to the
 * platform's analytics. The public methods choose the event's name and shape, and everything
 * leaves through send(). Earning and spending have a shared helper each, so ordinary currency and
 * diamonds differ in the event's name but carry the same parameters. Event and parameter names are
 * what reports are keyed on, so renaming one splits its data.
 */
#include "contracts/analytics.h"

#include "engine/app.h"

namespace tallowby {
namespace {

void send(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    platform().analytics().logEvent(event, parameters);
}

void sendEarning(std::string_view event, CurrencyType currency, std::int64_t value,
                 CurrencyPlacement placement, CurrencySource source) {
    logDebug("---> EventEarnVirtualCurrency, Currency : {}, Value : {}, Placement : {}, Source : {}",
             nameOf(currency), value, nameOf(placement), nameOf(source));
    send(event, {{"virtual_currency_name", nameOf(currency)},
                 {"value", value},
                 {"placement", nameOf(placement)},
                 {"source", nameOf(source)}});
}

// Unlike an earning, a spending has no source, and its placement is sent as "item_name", not
// "placement".
void sendSpending(std::string_view event, CurrencyType currency, std::int64_t value,
                  CurrencyPlacement placement) {
    logDebug("---> EventSpendVirtualCurrency, Currency : {}, Value : {}, Item : {}", nameOf(currency), value,
             nameOf(placement));
    send(event,
         {{"virtual_currency_name", nameOf(currency)}, {"value", value}, {"item_name", nameOf(placement)}});
}

}  // namespace

// Sends at most one parameter, and text wins over the number. With ParameterName::none the event
// goes out bare and both values are ignored. Otherwise "rare" with 5 sends "rare", an empty text
// with 5 sends 5, and an empty text with a negative number sends no event at all, so 0 still
// counts as a value.
void FirebaseEventManager::FirebaseCallEvent(EventName eventName, ParameterName parameterName,
                                             std::string_view value, int valueInt) {
    if (parameterName == ParameterName::none) {
        send(nameOf(eventName), {});
    } else if (!value.empty()) {
        send(nameOf(eventName), {{nameOf(parameterName), value}});
    } else if (valueInt >= 0) {
        send(nameOf(eventName), {{nameOf(parameterName), std::int64_t{valueInt}}});
    }
}

// Differs from FirebaseCallEvent() in that an empty text, or ParameterName::none, does not change
// what happens: the event is logged and sent with its parameter regardless.
void FirebaseEventManager::FirebaseCallEventStrings(EventName eventName, ParameterName parameterName,
                                                    std::string_view value) {
    logDebug("{} {}   value : {}", nameOf(eventName), nameOf(parameterName), value);
    send(nameOf(eventName), {{nameOf(parameterName), value}});
}

void FirebaseEventManager::LogEventEarnCurrency(CurrencyType currencyType, std::int64_t value,
                                                CurrencyPlacement placement, CurrencySource source) {
    sendEarning("earn_virtual_currency", currencyType, value, placement, source);
}

void FirebaseEventManager::LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value,
                                                 CurrencyPlacement placement) {
    sendSpending("spend_virtual_currency", currencyType, value, placement);
}

// Diamonds are reported under an event name of their own, so they are not counted in
// "earn_virtual_currency"; the currency given is still sent along as a parameter.
void FirebaseEventManager::LogEventEarnDiamondCurrency(CurrencyType currencyType, std::int64_t value,
                                                       CurrencyPlacement placement, CurrencySource source) {
    sendEarning(nameOf(EventName::earn_diamonds), currencyType, value, placement, source);
}

void FirebaseEventManager::LogEventSpendDiamondCurrency(CurrencyType currencyType, std::int64_t value,
                                                        CurrencyPlacement placement) {
    sendSpending(nameOf(EventName::spend_diamonds), currencyType, value, placement);
}

// The value stays in micros, millionths of the currency's unit, and is not converted: 0.0025 of a
// unit is sent as 2500. Whoever reads the event has to divide, and needs the currency sent beside
// it.
void FirebaseEventManager::LogPaidAdImpression(const AdValue& value, std::string_view adUnitId,
                                               std::string_view network) {
    logDebug(
        "Event Name: paid_ad_impression, ValueMicros: {}, Precision: {}, Currency: {}, AdUnitId:{}, Network: "
        "{}",
        value.micros, value.precision, value.currencyCode, adUnitId, network);
    send("paid_ad_impression", {{"valuemicros", value.micros},
                                {"currency", std::string_view(value.currencyCode)},
                                {"precision", std::string_view(value.precision)},
                                {"adunitid", adUnitId},
                                {"network", network}});
}

}  // namespace tallowby

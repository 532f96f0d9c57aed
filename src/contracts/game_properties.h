#pragma once

#include <string>
#include <string_view>

namespace tallowby {

/// Values of the whole game that live in the preferences.
struct GameProperties {
    /// This build's device code, in the remote configuration's address.
    static constexpr int nDevice = 2;

    /// The cached remote configuration; each app version has its own.
    static std::string STATIC_JSON_DATA();
    static void setSTATIC_JSON_DATA(std::string_view json);

    static std::string userIPAddressSavedDate();
    static void setUserIPAddressSavedDate(std::string_view date);

    /// Carries a key: never log it.
    static std::string IPTrackUrl();
    static std::string builtInIPTrackUrl();
    static void setIPTrackUrl(std::string_view url);

    /// 1 once the player has chosen a country by hand.
    static int CoutryCodeEdited();
    static void setCoutryCodeEdited(int edited);

    static std::string sCountryCode();
    static void setSCountryCode(std::string_view code);
};

}  // namespace tallowby

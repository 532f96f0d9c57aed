#pragma once

#include <string>

#include "engine/actor.h"
#include "engine/registry.h"

namespace tallowby {

/// The shape of the lookup's reply.
struct CountryCodeData {
    std::string countryCode;
};

/// Looks the player's country up by IP address, and reports it to the backend.
class CIPTracker : public Behaviour, public Singleton<CIPTracker> {
public:
    using Behaviour::Behaviour;

    /// For each menu start: takes up the stored code, and looks it up when it is missing or a day old.
    void refresh();
    /// Starts a lookup.
    void GetUserCountryCode() { start(lookUp()); }

    const std::string& GetCountryCode() const { return m_CountryCodeData.countryCode; }
    void SetCountryCode(std::string_view a_code) { m_CountryCodeData.countryCode = a_code; }

private:
    Task lookUp();
    void adopt(const CountryCodeData& answer);

    CountryCodeData m_CountryCodeData;
};

}  // namespace tallowby

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"

namespace tallowby {

struct TeamName {
    int id = 0;
    std::string FullName;
    std::string HalfName;
    Picture flag;
    Color kitPrimary;
    Color kitSecondary;
};
using CountryTeamName = TeamName;
using CityTeamName = TeamName;

/// The playable sides, by country index and by city index.
struct Teams {
    Teams();

    std::vector<CountryTeamName> countries;
    std::vector<CityTeamName> cities;
};

const Teams& teams();

inline constexpr int kNoTeam = -1;
/// The only country that has city teams.
inline constexpr int kCountryWithCities = 0;

/// Any index is safe: one outside the list gives the first team, and a neutral flag.
const CountryTeamName& countryTeam(int index);
const CityTeamName& cityTeam(int index);
Picture countryFlag(int index);
Picture cityFlag(int index);

inline constexpr std::array<std::string_view, 10> countryCodes{"IN", "PK", "AU", "BD", "NZ",
                                                               "GB", "ZA", "LK", "WI", "AF"};

/// The index of a two-letter code; 0 for a country without a team.
int GetCountryCodeId(std::string_view countryCode);
/// The first country's code for an index outside the list.
std::string_view countryCodeOf(int index);

}  // namespace tallowby

/*
 * Builds the team lists from packaged JSON and answers lookups by index or by country code. An
 * index is a position in the list, not the id in the file, so the countries in the JSON have to
 * stand in the order of countryCodes. Outside the list, names and codes fall back to the first
 * entry and flags to neutral art.
 */
#include "player/profile/teams.h"

#include <algorithm>

#include "engine/app.h"
#include "platform/json_reader.h"

namespace tallowby {
namespace {

/// These all play as the West Indies.
constexpr std::array<std::string_view, 11> wiCountries{"JM", "LC", "TT", "GY", "AG", "BB",
                                                       "DM", "GD", "VC", "VG", "VI"};

/// From "#rrggbb".
Color colorOf(const JsonReader& hex) {
    // "#ff8000" loses its "#" and is read as hexadecimal ff8000. Text without hex digits after the
    // first character makes the standard library throw.
    return rgb(static_cast<std::uint32_t>(std::stoul(hex.text().substr(1), nullptr, 16)));
}

std::vector<TeamName> readTeams(const JsonReader& entries, std::string_view kind) {
    std::vector<TeamName> list;
    for (const JsonReader& entry : entries.items()) {
        const int id = entry["id"].integer();
        list.push_back({id, entry["FullName"].text(), entry["HalfName"].text(),
                        Picture::art(fmt::format("flags/{}_{}", kind, id)), colorOf(entry["kit"]["primary"]),
                        colorOf(entry["kit"]["secondary"])});
    }
    return list;
}

template <class List>
bool holds(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
const auto& entryOrFirst(const List& list, int index) {
    // On an empty list even index 0 has no entry, and at() throws std::out_of_range.
    return list.at(holds(list, index) ? index : 0);
}

Picture flagOf(const std::vector<TeamName>& list, int index) {
    return holds(list, index) ? list[index].flag : Picture::art("flags/none");
}

}  // namespace

Teams::Teams() {
    const JsonReader file = JsonReader::parse(platform().assets().read("data/teams.json"));
    countries = readTeams(file["countries"], "country");
    cities = readTeams(file["cities"], "city");
}

const Teams& teams() {
    return runWide<Teams>();
}

const CountryTeamName& countryTeam(int index) {
    return entryOrFirst(teams().countries, index);
}

const CityTeamName& cityTeam(int index) {
    return entryOrFirst(teams().cities, index);
}

Picture countryFlag(int index) {
    return flagOf(teams().countries, index);
}

Picture cityFlag(int index) {
    return flagOf(teams().cities, index);
}

int GetCountryCodeId(std::string_view countryCode) {
    // "JM" becomes "WI", which is found at index 8. This has to come before the search, as
    // countryCodes holds none of the island codes.
    if (std::ranges::count(wiCountries, countryCode) > 0) countryCode = "WI";
    const auto found = std::ranges::find(countryCodes, countryCode);
    return found == countryCodes.end() ? 0 : static_cast<int>(found - countryCodes.begin());
}

std::string_view countryCodeOf(int index) {
    return entryOrFirst(countryCodes, index);
}

}  // namespace tallowby

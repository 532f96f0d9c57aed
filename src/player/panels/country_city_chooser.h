#pragma once

#include "ui/drop_down.h"

namespace tallowby {

/// The country list, and beneath it the city list for the one country that has cities.
class CountryCityChooser : public Node {
public:
    static constexpr float kHeight = 200;

    /// The place gives the width.
    explicit CountryCityChooser(const Place& place);

    /// An index outside its list shows the first entry. Raises nothing.
    void setChoice(int country, int city);
    int selectedCountry() const { return countryDropDown_.value(); }
    /// -1 for a country without cities.
    int selectedCity() const;

    Event<> changed;

private:
    void SelectCountry();
    void SelectCity() { changed.raise(); }

    DropDown& countryDropDown_;
    Node& cityRow_;
    DropDown& cityDropDown_;
};

}  // namespace tallowby

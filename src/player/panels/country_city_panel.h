#pragma once

#include "player/panels/country_city_chooser.h"
#include "ui/popup.h"

namespace tallowby {

struct CountryCityView {
    explicit CountryCityView(Node& parent);

    /// Shows the flag and the name of the side that the chooser stands on.
    void preview();

    Popup& Country_n_CityPanel;
    Image& teamFlag;
    Text& teamName;
    CountryCityChooser& chooser;
    Button& okButton;
};

/// The popup in which the player changes sides. Only its OK applies the choice.
class CountryCityPanel : public Behaviour {
public:
    explicit CountryCityPanel(Node& parent);

    void OpenCountry_n_City_Panel();
    Node& panel() const { return view_.Country_n_CityPanel; }

private:
    void IntialValueCountryCityPanel();
    void SelectValueCountryCityPanel();
    void Button_Ok_Country_n_City_Panel();

    CountryCityView view_;
};

}  // namespace tallowby

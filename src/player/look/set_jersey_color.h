#pragma once

#include "player/look/batsman_figure.h"

namespace tallowby {

/// Keeps a batsman in the look of the profile's country: `figure.attach<SetJerseyColor>(figure)`.
class SetJerseyColor : public Behaviour {
public:
    SetJerseyColor(Node& node, BatsmanFigure& figure);

    /// Applies the look a frame later, when whoever chose the country has finished storing it.
    void OnCountrySelected();
    void SetData();

private:
    void onShow() override { OnCountrySelected(); }
    Task applyNextFrame();

    BatsmanFigure& figure_;
};

}  // namespace tallowby

#pragma once

#include <optional>

#include "batting/tuning/tuning_view.h"
#include "player/config/static_json_data.h"

namespace tallowby {

/// Nudges the hitting area of level 1 while the game runs. Until something has been saved it edits
/// the live areas; after that each visit edits a copy of what was saved, which Save puts in force.
class Configuration : public Behaviour {
public:
    Configuration(Node& parent, int layer);

    void ShowConfigScreen();
    void HideConfigScreen() { view_.configScreenObject.hide(); }

private:
    using Limits = std::vector<float> HITTINGAREA::*;

    void AddListeners(const TuningView::Stepper& stepper, Limits limits, std::size_t typeIndex);
    void SetDefaultData();
    void UpdateData(Limits limits, std::size_t typeIndex, float step);
    void DisplayData();
    void SaveData();

    std::vector<HITTINGAREA>& areas();
    /// Null when the areas under edit have no complete one for level 1.
    HITTINGAREA* tunedArea();

    TuningView view_;
    std::optional<HITAREASETTING> copy_;
};

}  // namespace tallowby

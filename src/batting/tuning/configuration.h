#pragma once

#include <array>
#include <optional>

#include "batting/rules/ball_flight.h"
#include "batting/tuning/tuning_view.h"
#include "player/config/static_json_data.h"

namespace tallowby {

/// Nudges the hitting area of level 1 while the game runs. Until something has been saved it edits
/// the live areas; after that each visit edits a copy of what was saved, which Save puts in force.
class Configuration : public Behaviour {
public:
    explicit Configuration(Node& panel);

    /// Writes both limits of that ball type, from 1, into the area under edit.
    void OnUpdateValue(int ballNumber);

private:
    void onShow() override { SetDefaultData(); }

    void AddListeners();
    void SetDefaultData();
    void showArea();
    void UpdateData(int ballNumber, std::size_t level);
    void DisplayData() const;
    void SaveData();

    std::vector<HITTINGAREA>& areas();
    /// Null when the areas under edit have no complete one for that level.
    HITTINGAREA* areaOf(std::size_t level);

    TuningView view_;
    std::array<float, kBallTypes> ballMaxX_{};
    std::array<float, kBallTypes> ballMinX_{};
    std::optional<HITAREASETTING> copy_;
};

/// The developer's button in the HUD, and the tuning panel that it opens.
class HittingAreaConfiguration : public Behaviour {
public:
    HittingAreaConfiguration(Node& hud, int layer);

    void ShowConfigScreen() { configScreenObject.show(); }
    void HideConfigScreen() { configScreenObject.hide(); }

private:
    Node& configScreenObject;
};

}  // namespace tallowby

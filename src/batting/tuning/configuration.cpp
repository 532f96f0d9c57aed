#include "batting/tuning/configuration.h"

#include <fmt/format.h>

#include "batting/play/hit_area_manager.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr std::string_view kSavedAreas = "hitAreaSetting";
constexpr std::size_t kTunedLevel = 1;
constexpr float xValue = 0.1f;

}  // namespace

Configuration::Configuration(Node& parent, int layer) : Behaviour(parent), view_(parent, layer) {
    listen(view_.showButton.clicked, [this] { ShowConfigScreen(); });
    listen(view_.btnBack.clicked, [this] { HideConfigScreen(); });
    listen(view_.btnSave.clicked, [this] { SaveData(); });
    for (std::size_t i = 0; i < view_.columns.size(); ++i) {
        AddListeners(view_.columns[i].max, &HITTINGAREA::startXmax, i);
        AddListeners(view_.columns[i].min, &HITTINGAREA::startXmin, i);
    }
}

void Configuration::AddListeners(const TuningView::Stepper& stepper, Limits limits, std::size_t typeIndex) {
    listen(stepper.up.clicked, [=, this] { UpdateData(limits, typeIndex, xValue); });
    listen(stepper.down.clicked, [=, this] { UpdateData(limits, typeIndex, -xValue); });
}

void Configuration::ShowConfigScreen() {
    view_.configScreenObject.show();
    SetDefaultData();
}

void Configuration::SetDefaultData() {
    const std::string saved = prefs().getString(kSavedAreas);
    try {
        copy_ = saved.empty() ? std::nullopt : std::optional(HITAREASETTING::parse(saved));
    } catch (const std::runtime_error& error) {
        return logError("The saved hitting areas cannot be read: {}", error.what());
    }
    DisplayData();
}

void Configuration::UpdateData(Limits limits, std::size_t typeIndex, float step) {
    if (HITTINGAREA* area = tunedArea()) (area->*limits)[typeIndex] += step;
    DisplayData();
}

void Configuration::DisplayData() {
    const HITTINGAREA* area = tunedArea();
    if (!area) return;
    for (std::size_t i = 0; i < view_.columns.size(); ++i) {
        view_.columns[i].max.value.setText(fmt::format("{:.2f}", area->startXmax[i]));
        view_.columns[i].min.value.setText(fmt::format("{:.2f}", area->startXmin[i]));
    }
}

void Configuration::SaveData() {
    HITAREASETTING setting{areas()};
    prefs().setString(kSavedAreas, setting.json());
    HitAreaManager::instance().setHitAreaSetting(std::move(setting));
    copy_.reset();
}

std::vector<HITTINGAREA>& Configuration::areas() {
    return copy_ ? copy_->hittingAreas : HitAreaManager::instance().hittingAreas();
}

HITTINGAREA* Configuration::tunedArea() {
    std::vector<HITTINGAREA>& list = areas();
    return list.size() > kTunedLevel && isComplete(list[kTunedLevel]) ? &list[kTunedLevel] : nullptr;
}

}  // namespace tallowby

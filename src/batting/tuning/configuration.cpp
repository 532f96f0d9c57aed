/*
 * Steps the hitting limits of one level, shows them and saves them. A step button changes a number
 * in ballMaxX_ or ballMinX_, then OnUpdateValue copies that ball's pair into the area under edit
 * and redraws. Which list that area belongs to depends on copy_: when filled, the copy itself;
 * when empty, the list that HitAreaManager holds. SetDefaultData decides this afresh whenever the
 * panel is shown.
 */
#include "batting/tuning/configuration.h"

#include <fmt/format.h>

#include "batting/play/hit_area_manager.h"
#include "engine/app.h"

namespace tallowby {
namespace {

constexpr std::string_view kSavedAreas = "hitAreaSetting";
// An index from 0, so a list needs at least two entries to offer an area for tuning.
constexpr std::size_t kTunedLevel = 1;
constexpr float xValue = 0.1f;

}  // namespace

Configuration::Configuration(Node& panel) : Behaviour(panel), view_(TuningView::LoadReferences(panel)) {
    AddListeners();
}

void Configuration::AddListeners() {
    listen(view_.btnSave.clicked, [this] { SaveData(); });
    listen(view_.btnBack.clicked, [this] { node().hide(); });
    const auto bind = [this](Button& button, int ballNumber, float& limit, float step) {
        // `limit` is captured by reference, so that a press steps the number now in the member
        // array; `ballNumber` and `step` are copied, as they are gone once the binding is done.
        listen(button.clicked, [this, ballNumber, &limit, step] {
            limit += step;
            OnUpdateValue(ballNumber);
        });
    };
    for (int i = 0; i < kBallTypes; ++i) {
        const TuningView::Column& column = view_.columns[i];
        bind(column.max.up, i + 1, ballMaxX_[i], xValue);
        bind(column.max.down, i + 1, ballMaxX_[i], -xValue);
        bind(column.min.up, i + 1, ballMinX_[i], xValue);
        bind(column.min.down, i + 1, ballMinX_[i], -xValue);
    }
}

void Configuration::SetDefaultData() {
    const std::string saved = prefs().getString(kSavedAreas);
    try {
        copy_ = saved.empty() ? std::nullopt : std::optional(HITAREASETTING::parse(saved));
    } catch (const std::runtime_error& error) {
        // With nothing to edit, the step buttons cannot write stale values into the live areas.
        copy_.emplace();
        return logError("The saved hitting areas cannot be read: {}", error.what());
    }
    showArea();
}

void Configuration::showArea() {
    const HITTINGAREA* area = areaOf(kTunedLevel);
    if (!area) return;
    std::copy_n(area->startXmax.begin(), kBallTypes, ballMaxX_.begin());
    std::copy_n(area->startXmin.begin(), kBallTypes, ballMinX_.begin());
    DisplayData();
}

void Configuration::OnUpdateValue(int ballNumber) {
    UpdateData(ballNumber, kTunedLevel);
}

void Configuration::UpdateData(int ballNumber, std::size_t level) {
    HITTINGAREA* area = areaOf(level);
    // The press has already changed the number in the array, but without an area it is neither
    // written nor shown.
    if (!area) return;
    if (isBallType(ballNumber)) {
        area->startXmax[ballNumber - 1] = ballMaxX_[ballNumber - 1];
        area->startXmin[ballNumber - 1] = ballMinX_[ballNumber - 1];
    }
    DisplayData();
}

void Configuration::DisplayData() const {
    for (int i = 0; i < kBallTypes; ++i) {
        view_.columns[i].max.value.setText(fmt::format("{:.2f}", ballMaxX_[i]));
        view_.columns[i].min.value.setText(fmt::format("{:.2f}", ballMinX_[i]));
    }
}

void Configuration::SaveData() {
    // Saving over an unreadable text replaces it by the areas in force.
    if (!areaOf(kTunedLevel)) copy_.reset();
    // Takes its own copy of the list, since copy_ is dropped below. The JSON text has to be made
    // before the move gives the contents away.
    HITAREASETTING hitAreaSetting{areas()};
    prefs().setString(kSavedAreas, hitAreaSetting.json());
    HitAreaManager::instance().setHitAreaSetting(std::move(hitAreaSetting));
    // With the copy gone, showArea and later steps work on the live list until the panel is shown
    // again.
    copy_.reset();
    showArea();
}

std::vector<HITTINGAREA>& Configuration::areas() {
    return copy_ ? copy_->hittingAreas : HitAreaManager::instance().hittingAreas();
}

HITTINGAREA* Configuration::areaOf(std::size_t level) {
    std::vector<HITTINGAREA>& list = areas();
    // Callers index the limits by ball type with no check of their own, so a short list or an
    // incomplete area has to stop here.
    return level < list.size() && isComplete(list[level]) ? &list[level] : nullptr;
}

HittingAreaConfiguration::HittingAreaConfiguration(Node& hud, int layer)
    : Behaviour(hud), configScreenObject(addTuningPanel(hud, layer)) {
    // Attached to the panel itself, so that showing the panel runs Configuration::onShow.
    configScreenObject.attach<Configuration>();
    listen(addTuningButton(hud).clicked, [this] { ShowConfigScreen(); });
}

}  // namespace tallowby

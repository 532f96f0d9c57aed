/*
 * Lays out the tuning panel and its HUD button, and hands back references to the controls without
 * giving them any behaviour. addTuningPanel makes the hidden panel, and LoadReferences fills it
 * with one column per ball type, the stepper of the upper limit above that of the lower.
 * LoadReferences adds new nodes on each call, so a panel takes it once.
 */
#include "batting/tuning/tuning_view.h"

#include <fmt/format.h>

#include "batting/hud/player_badge.h"
#include "batting/rules/ball_flight.h"

namespace tallowby {
namespace {

constexpr float kFirstColumnX = -312;
constexpr float kColumnPitch = 180;
constexpr float kMaxY = -34;
constexpr float kMinY = 24;

// For type 2 and limit "Max" the nodes are btnBall2MaxDown, txtBall2MaxX and btnBall2MaxUp, added
// in that order because a braced list is evaluated from left to right. The value stays blank until
// its text is set.
TuningView::Stepper addStepper(Node& sheet, int type, const char* limit, Vec2 at) {
    Node& well = sheet.add<Panel>({.at = at, .size = {168, 50}}, theme::kWell);
    const auto addButton = [&](const char* way, float x, const char* icon) -> Button& {
        return well.add<Button>(
            {.name = fmt::format("btnBall{}{}{}", type, limit, way), .at = {x, 0}, .size = {48, 50}},
            ButtonLook{.box = theme::kBlueButton, .icon = icon});
    };
    return {addButton("Down", -60, "icons/minus"),
            well.add<Text>({.name = fmt::format("txtBall{}{}X", type, limit), .size = {70, 40}}, "",
                           theme::kLabel.sized(22)),
            addButton("Up", 60, "icons/plus")};
}

}  // namespace

TuningView TuningView::LoadReferences(Node& panel) {
    panel.add<Text>({.at = {0, -126}}, "Hitting area of level 1", theme::kHeading);
    panel.add<Text>({.at = {-454, kMaxY}}, "Max X", theme::kLabel);
    panel.add<Text>({.at = {-454, kMinY}}, "Min X", theme::kLabel);
    std::vector<Column> columns;
    for (int type = 1; type <= kBallTypes; ++type) {
        // Ball type 3 stands at -312 + 180 * 2 = 48.
        const float x = kFirstColumnX + kColumnPitch * static_cast<float>(type - 1);
        Node& column = panel.add({.name = fmt::format("Ball-{}", type), .at = {x, 0}});
        column.add<Text>({.at = {0, -80}}, fmt::format("Ball {}", type), theme::kCaption);
        // Types run from 1 but the vector from 0, so type 1 lands at index 0.
        columns.push_back(
            {addStepper(column, type, "Max", {0, kMaxY}), addStepper(column, type, "Min", {0, kMinY})});
    }
    return {std::move(columns),
            panel.add<Button>({.name = "btnSave", .at = {110, 102}, .size = {200, 64}},
                              ButtonLook{theme::kGoldButton, "SAVE"}),
            panel.add<Button>({.name = "btnBack", .at = {-110, 102}, .size = {200, 64}},
                              ButtonLook{theme::kBlueButton, "BACK"})};
}

Node& addTuningPanel(Node& hud, int layer) {
    auto& panel = hud.add<Panel>(
        {.name = "configScreenObject", .at = {0, -10}, .size = {1040, 320}, .layer = layer, .hidden = true});
    panel.setBlocksPointer(true);
    return panel;
}

Button& addTuningButton(Node& hud) {
    // Carries on the row of HUD buttons at 50 and 128 by the same pitch of 78. The height of 148
    // repeats kButtonsY of the solo view, so moving that row means a change here too.
    return addHudButton(hud, {.name = "ShowConfigScreen", .at = {206, 148}, .anchor = anchor::kTopLeft},
                        "icons/edit");
}

}  // namespace tallowby

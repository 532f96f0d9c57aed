/*
 * Creates the menu's layers, then its panels inside them, then the waiting overlay. Showing a
 * panel hides every other, so panels never need to know about one another.
 */
#include "menu/shell/menu_stage.h"

#include "ui/flourish.h"
#include "ui/graphics.h"

namespace tallowby {
namespace {

// Loading gets a layer above the top bar and so covers it; the other panels stay beneath.
MenuLayer layerOf(MenuPanel panel) {
    return panel == MenuPanel::Loading ? MenuLayer::Loading : MenuLayer::Panels;
}

Node& addWaitOverlay(Node& parent) {
    Node& overlay = parent.add<Shade>(wholeParent("AdLoadingpanel", true));
    overlay.setBlocksPointer(true);
    overlay.add<Image>({.at = {0, -30}, .size = {130, 130}}, "effects/spinner")
        .attach<Flourish>(Flourish::Spin);
    overlay.add<Image>({.at = {0, -30}, .size = {58, 58}}, "icons/ball").attach<Flourish>(Flourish::Pulse);
    overlay.add<Text>({.at = {0, 76}, .size = {400, 50}}, "Please wait...", theme::kHeading);
    return overlay;
}

}  // namespace

MenuStage::MenuStage(Node& root) {
    // Added in enum order, which is back to front. The panels below need these layers as parents.
    for (Node*& layer : layers_) layer = &root.add(wholeParent());
    for (int i = 0; i < kMenuPanelCount; ++i) {
        Node& parent = layer(layerOf(static_cast<MenuPanel>(i)));
        allPanel[i] = &parent.add(wholeParent("allPanel:" + std::to_string(i), true));
    }
    waitOverlay_ = &addWaitOverlay(layer(MenuLayer::Wait));
}

void MenuStage::showOnly(MenuPanel which) {
    for (Node* each : allPanel) each->hide();
    panel(which).show();
}

}  // namespace tallowby

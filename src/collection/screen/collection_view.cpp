/*
 * Builds the sideways-scrolling row of bat tiles under a header with the owned count, and deals
 * the tiles out in a given order. The constructor makes the tiles once, in catalogue order, and
 * fixes the scrolled length; arrange() then moves those same tiles, so it can run again for a new
 * order.
 */
#include "collection/screen/collection_view.h"

#include "engine/tweens.h"

namespace tallowby {
namespace {

constexpr float kMargin = 28;
constexpr float kGap = 26;
constexpr float kStep = BatTile::kSize.x + kGap;
constexpr double kDealSeconds = 0.04;

Text& addOwnedCount(Node& header) {
    Node& pill = header.add<Panel>({.size = {250, 50}, .anchor = anchor::kRight, .pivot = anchor::kRight},
                                   theme::kPill);
    pill.add<Image>({.at = {34, 0}, .size = {42, 42}, .anchor = anchor::kLeft}, "icons/bat");
    return pill.add<Text>({.name = "ownedText", .at = {22, 0}, .size = {180, 40}}, "");
}

}  // namespace

CollectionView::CollectionView(Node& panel, int batCount)
    : frame(panel.add<ScreenFrame>(wholeParent(), "BATS", "Close_BatNGlovesUpdatePanel")),
      ownedText(addOwnedCount(frame.header())),
      // As wide as the screen, so that the tiles run off its edges rather than an unseen box's.
      bar(frame.add<ScrollView>(
          {.name = "bar", .at = {0, 84}, .size = {0, 544}, .stretch = stretch::kWidth, .layer = 1},
          Axis::Horizontal)) {
    for (int i = 0; i < batCount; ++i) {
        tiles.push_back(&bar.content().add<BatTile>(
            {.name = "SelectBat:" + std::to_string(i), .size = BatTile::kSize, .anchor = anchor::kLeft}, i));
    }
    // Tiles have one gap fewer than their number, hence the gap taken off: three tiles need 3
    // widths + 52 of gaps + 56 of margins.
    bar.setContentLength(kStep * static_cast<float>(batCount) - kGap + 2 * kMargin);
}

void CollectionView::arrange(const std::vector<int>& order) const {
    float x = kMargin + BatTile::kSize.x / 2;
    double delay = 0;
    for (int position : order) {
        // The positions index tiles unchecked, so they must lie below the batCount given to the
        // constructor.
        tiles[position]->setPosition({x, -8});
        tweens::popIn(*tiles[position], delay);
        x += kStep;
        delay += kDealSeconds;
    }
}

}  // namespace tallowby

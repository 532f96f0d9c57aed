#pragma once

#include <vector>

#include "collection/screen/bat_tile.h"
#include "ui/screen_frame.h"
#include "ui/scroll_view.h"

namespace tallowby {

/// The collection screen: a row of tiles that scrolls sideways.
struct CollectionView {
    CollectionView(Node& panel, int batCount);

    /// Lays the tiles out in that order of their positions in tiles.
    void arrange(const std::vector<int>& order) const;

    ScreenFrame& frame;
    Text& ownedText;
    ScrollView& bar;
    /// In catalogue order.
    std::vector<BatTile*> tiles;
};

}  // namespace tallowby

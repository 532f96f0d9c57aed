#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// The two entry fees, one under each card, and the pot between them.
class FeePot : public Node {
public:
    /// The fees stand `reach` to either side of the pot.
    FeePot(const Place& place, float reach);

    /// Shows the fees, and counts them over into the pot in a stream of coins.
    void pour(int entryFee);

private:
    void count(Text& label, double from, double target);
    void tossCoin(const Node& from, double delay);

    Text& playerEnteryFeeobj;
    Text& opponentEnteryFeeobj;
    Image& coinImage;
    Text& totalEnteryFeeobj;
};

}  // namespace tallowby

#pragma once

#include <vector>

#include "batting/field/field_trigger.h"

namespace tallowby {

/// Three stumps and two bails, which fly when the batsman is bowled.
class Stumps : public FieldTrigger {
public:
    explicit Stumps(const Place& place);

private:
    struct Piece {
        Node& node;
        Vec2 home;
        /// Canvas units and degrees a second, once hit.
        Vec2 velocity;
        float spin;
    };

    void showHit(Vec2 ball) override;
    void showNormal() override;

    std::vector<Piece> pieces_;
};

}  // namespace tallowby

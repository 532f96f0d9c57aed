#pragma once

#include "collection/bats/bat.h"
#include "ui/graphics.h"

namespace tallowby {

/// What a screen calls the parts of a BatFace.
struct BatFaceNames {
    std::string bat = "batImage";
    std::string lock = "lockObject";
};

/// The front of a bat's card: its rarity's frame, the bat, its name and type. Give it the
/// proportions of kSize.
class BatFace : public Image {
public:
    static constexpr Vec2 kSize{220, 300};

    explicit BatFace(const Place& place, const BatFaceNames& names = {});

    void present(const Bat& bat);
    /// For a bat that is out of reach.
    void setDimmed(bool dimmed);

private:
    float zoom_;
    Image& batImage;
    Panel& batTypeLabelImage;
    Text& batTypeText;
    Text& batNameText;
    Image& lockObject;
};

}  // namespace tallowby

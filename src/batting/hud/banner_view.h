#pragma once

#include "ui/graphics.h"

namespace tallowby {

class Particles;

struct BannerLook {
    std::string word;
    Color color;
    /// Good news gets rays and confetti; bad news a jolt.
    bool celebrates;
};

/// A word on a comic burst that slams in each time it is shown, and shrinks away within 2 s.
class BannerView : public Node {
public:
    BannerView(const Place& place, const BannerLook& look);

private:
    void onShow() override;

    bool celebrates_;
    Particles& confetti_;
    Node& badge_;
    Text& word_;
};

}  // namespace tallowby

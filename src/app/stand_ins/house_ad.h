#pragma once

#include "engine/particles.h"
#include "ui/graphics.h"

namespace tallowby {

/// The film that a test ad plays: the game advertising itself, six after six.
class HouseAd : public Node {
public:
    explicit HouseAd(const Place& place);

private:
    void onShow() override;
    void onFrame() override;
    void beginDelivery();
    void strike();

    Image& bat_;
    Image& ball_;
    Particles& sparks_;
    Text& six_;
    Text& slogan_;
    float deliverySeconds_ = 0;
    int deliveries_ = 0;
};

}  // namespace tallowby

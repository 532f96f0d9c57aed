#pragma once

#include <vector>

#include "ui/button.h"

namespace tallowby {

/// A carousel: pages a panel between fixed positions, by its arrows or by a swipe anywhere.
class SliderManager : public Behaviour {
public:
    /// `targetPos` is the panel's position for each page; there is at least one.
    SliderManager(Node& node, Node& movedPanel, std::vector<Vec2> targetPos, Button& LeftButton,
                  Button& RightButton);

    void MoveLeft() { GoToDirectState(currentstate_ - 1); }
    void MoveRight() { GoToDirectState(currentstate_ + 1); }
    /// A page that does not exist gives the nearest that does.
    void GoToDirectState(int state);
    /// The same, but leaves the arrows as they are.
    void ButtonClick(int number);
    int currentstate() const { return currentstate_; }

    bool isSwipe = true;
    float minSwipeDistX = 80;

private:
    void onShow() override { checkButtonIntractable(); }
    void onFrame() override;
    void checkButtonIntractable();
    int lastPage() const { return static_cast<int>(targetPos_.size()) - 1; }

    Node& movedPanel_;
    std::vector<Vec2> targetPos_;
    Button& leftButton_;
    Button& rightButton_;
    int currentstate_ = 0;
};

}  // namespace tallowby

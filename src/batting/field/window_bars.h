#pragma once

#include <array>

#include "batting/rules/hitting_windows.h"
#include "ui/graphics.h"

namespace tallowby {

/// The three hitting windows, as bars under the pitch and beams through which the ball flies, and
/// the marker of the last tap. Its origin is the world's.
class WindowBars : public Node {
public:
    explicit WindowBars(const Place& place);

    void showWindows(int ballType, const HittingWindows& windows);
    void markTap(Vec2 ball, HitType type);

private:
    struct Bar {
        HitType type;
        Panel& panel;
        Panel& beam;
    };

    Bar addBar(int index, HitType type, const char* label);

    std::array<Bar, 3> visualBarObjects;
    Text& textBallNumber;
    Node& clickBallObjects;
    Image& tapRing_;
};

}  // namespace tallowby

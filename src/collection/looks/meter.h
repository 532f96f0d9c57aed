#pragma once

#include "ui/graphics.h"

namespace tallowby {

/// A bar that glides to its value, with a paler one behind it for what the value could become.
class Meter : public Panel {
public:
    Meter(const Place& place, Color color);

    /// Both are shares of the whole. With no seconds the bars jump there.
    void setValue(float share, float previewShare, double seconds);
    void setColor(Color color) { bar_.setStyle(theme::barFill(color)); }

private:
    Panel& preview_;
    Panel& bar_;
};

}  // namespace tallowby

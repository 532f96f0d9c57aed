#pragma once

#include <string>

#include "ui/graphics.h"

namespace tallowby {

/// A bar that glides to its value, with a paler one behind it for what the value could become.
class Meter : public Panel {
public:
    Meter(const Place& place, Color color, std::string previewName = {});

    /// Both are shares of the whole, and a preview of 0 is hidden. With no seconds the bars jump there.
    void setValue(float share, float previewShare, double seconds);
    void setColor(Color color) { bar_.setStyle(theme::barFill(color)); }

    std::string caption() const override;

private:
    Panel& preview_;
    Panel& bar_;
};

}  // namespace tallowby

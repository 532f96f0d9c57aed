#pragma once

#include <vector>

#include "ui/button.h"

namespace tallowby {

/// The developer's panel of hitting-area limits. It leaves the pitch free, to bat while tuning.
struct TuningView {
    /// One limit of one ball type.
    struct Stepper {
        Button& down;
        Text& value;
        Button& up;
    };

    struct Column {
        Stepper max;
        Stepper min;
    };

    /// Fills the panel with its controls.
    static TuningView LoadReferences(Node& panel);

    /// By ball type, from 1.
    std::vector<Column> columns;
    Button& btnSave;
    Button& btnBack;
};

/// Empty and hidden.
Node& addTuningPanel(Node& hud, int layer);
Button& addTuningButton(Node& hud);

}  // namespace tallowby

#pragma once

#include "engine/node.h"

namespace tallowby {

/// Keeps a node gently moving while it is shown, in real time: `node.attach<Flourish>(Flourish::Pulse)`.
class Flourish : public Behaviour {
public:
    enum Kind {
        /// `amount` is the share it grows by.
        Pulse,
        /// `amount` is how far it rises and sinks.
        Bob,
        /// `amount` is degrees to either side.
        Sway,
        /// `amount` is turns in a period.
        Spin,
    };

    /// An amount of 0 is the kind's usual one.
    Flourish(Node& node, Kind kind, float amount = 0, float periodSeconds = 1.2f);

private:
    void onFrame() override;

    Kind kind_;
    float amount_;
    float period_;
    float lastBob_ = 0;
};

}  // namespace tallowby

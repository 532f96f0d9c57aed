#pragma once

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

struct Room {
    double seconds;  ///< How long its echo takes to fall by 60 dB.
    double wet;      ///< The level of the echo against the direct sound.
};

constexpr Room kBooth{0.35, 0.12};
constexpr Room kHall{1.1, 0.25};
constexpr Room kStadium{1.4, 0.8};

/// The signal as heard in the room, lengthened by the room's echo.
Signal inRoom(const Signal& dry, Room room);

}  // namespace tallowby::soundgen

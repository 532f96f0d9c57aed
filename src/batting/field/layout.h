#pragma once

#include <array>

#include "batting/rules/outcome.h"
#include "engine/geometry.h"

/// Where everything that decides a delivery stands, in world units. It is the same on every screen,
/// or two devices would score one shot differently. tests/batting/field_test.cpp sweeps it.
namespace tallowby::field {

/// The part of the world that every screen shows.
inline constexpr Vec2 kHalfView{8.75f, 5};

inline constexpr float kGroundY = -3.9f;
inline constexpr float kBallRadius = 0.1f;
inline constexpr Vec2 kBatsman{-5.3f, kGroundY};

/// A ball left alone first reaches the stumps on its 76th step. By then every ordinary ball is
/// below y = -2.54 and every bonus ball above -2.49: the stumps end in that gap, less a radius.
inline constexpr Vec2 kStumps{-6.66f, kGroundY};
inline constexpr Vec2 kStumpsSize{0.36f, 1.277f};
inline constexpr float kMissLineX = -8.6f;

/// The struck ball moves 0.4 a step and triggers are tested only between steps.
inline constexpr float kZoneThickness = 1;

struct ZoneSpan {
    const char* name;
    Contact contact;
    float bottom;
    float top;
};

/// Each border lies in the gap between two force tables. The outer zones reach far off the screen.
inline constexpr std::array<ZoneSpan, 5> kZones{{
    {"One", Contact::One, -6, -2.9f},
    {"Two", Contact::Two, -2.9f, -1.7f},
    {"Three", Contact::Three, -1.7f, 0.75f},
    {"Four", Contact::Four, 0.75f, 3.4f},
    {"Six", Contact::Six, 3.4f, 20},
}};

/// The glove sweeps from the path of the best threes up to that of the weakest fours, which gives
/// it about one struck ball in ten.
inline constexpr Vec2 kHandPivot{7.2f, -4.5f};
inline constexpr float kHandReach = 5.4f;
inline constexpr float kHandStartAngle = 49;
inline constexpr float kGloveRadius = 0.42f;
/// The replay's glove is in play only for a ball that was caught. It is wider so that rounding in
/// the recorded angles cannot drop that catch.
inline constexpr float kReplayGloveRadius = 0.8f;

}  // namespace tallowby::field

#pragma once

#include "engine/draw/styles.h"

/// The game's look in one place: deep blue panels, gold for a screen's one main action, and green,
/// red and white for play.
namespace tallowby::theme {

inline constexpr Color kInk = rgb(0x0b1740);
inline constexpr Color kGold = rgb(0xffd23f);
inline constexpr Color kAmber = rgb(0xf59e0b);
inline constexpr Color kGreen = rgb(0x3ed46b);
inline constexpr Color kRed = rgb(0xf0484e);
inline constexpr Color kSky = rgb(0x5cc8ff);
inline constexpr Color kPurple = rgb(0xb06bff);
inline constexpr Color kPale = rgb(0xbcd0ff);
inline constexpr Color kShade = rgb(0x040920).withAlpha(0.74f);

// Text, largest first. Derive others with sized(), colored(), aligned() and wrapped().
inline constexpr TextStyle kDisplay{.size = 96,
                                    .color = rgb(0xfff3a6),
                                    .fade = rgb(0xffb21e),
                                    .outline = 7,
                                    .outlineColor = kInk,
                                    .drop = 6,
                                    .weight = Weight::BlackItalic};
inline constexpr TextStyle kTitle{.size = 44, .outline = 4, .outlineColor = kInk, .drop = 3};
inline constexpr TextStyle kHeading{.size = 32, .outline = 3, .outlineColor = kInk, .drop = 2};
inline constexpr TextStyle kNumber = kHeading.colored(rgb(0xfff3a6), rgb(0xffc22e));
inline constexpr TextStyle kLabel{.size = 24, .outline = 2.4f, .outlineColor = kInk, .drop = 1.5f};
inline constexpr TextStyle kBody{.size = 26, .weight = Weight::Bold, .wrap = true};
inline constexpr TextStyle kCaption{.size = 20, .color = kPale, .weight = Weight::Bold};

/// A popup or a screen's main sheet.
inline constexpr BoxStyle kPanel{.top = rgb(0x2446b4),
                                 .bottom = rgb(0x13246b),
                                 .radius = 30,
                                 .border = 4,
                                 .borderColor = rgb(0x6f9bff),
                                 .lip = 8,
                                 .lipColor = rgb(0x0c1850),
                                 .shadow = 16};
/// A tile or a row that stands out of a panel.
inline constexpr BoxStyle kCard{.top = rgb(0x3a66e0),
                                .bottom = rgb(0x2547b5),
                                .radius = 18,
                                .border = 3,
                                .borderColor = kInk,
                                .lip = 6,
                                .lipColor = rgb(0x1a3288)};
/// A hollow in a panel, for lists and figures.
inline constexpr BoxStyle kWell{
    .top = rgb(0x0b1750), .bottom = rgb(0x10206a), .radius = 18, .border = 2, .borderColor = rgb(0x2b4bb0)};
/// A dark capsule that reads over scenery: counters and the HUD.
inline constexpr BoxStyle kPill{
    .top = rgb(0x0a1445).withAlpha(0.88f), .radius = 26, .border = 2, .borderColor = rgb(0x4a72e0)};
/// Laid over a chosen tile.
inline constexpr BoxStyle kSelection{
    .top = kGold.withAlpha(0), .radius = 20, .border = 5, .borderColor = kGold};
inline constexpr BoxStyle kField{
    .top = rgb(0xdfe8ff), .bottom = kWhite, .radius = 14, .border = 3, .borderColor = kInk};
inline constexpr BoxStyle kBarTrack{
    .top = rgb(0x07103a), .radius = 40, .border = 2, .borderColor = rgb(0x3558c4)};

constexpr BoxStyle barFill(Color color) {
    return {.top = blend(color, kWhite, 0.25f),
            .bottom = blend(color, kBlack, 0.15f),
            .radius = 40,
            .gloss = 0.25f};
}

constexpr BoxStyle button(Color top, Color bottom, Color lip) {
    return {.top = top,
            .bottom = bottom,
            .radius = 20,
            .border = 3,
            .borderColor = kInk,
            .lip = 7,
            .lipColor = lip,
            .gloss = 0.22f,
            .shadow = 5};
}

inline constexpr BoxStyle kGoldButton = button(rgb(0xffd93b), rgb(0xf7a009), rgb(0xb96406));
inline constexpr BoxStyle kGreenButton = button(rgb(0x52e07b), rgb(0x1fae4f), rgb(0x12753a));
inline constexpr BoxStyle kBlueButton = button(rgb(0x4fb0ff), rgb(0x2a74ee), rgb(0x1a48ac));
inline constexpr BoxStyle kRedButton = button(rgb(0xff6b68), rgb(0xdd2f3d), rgb(0x961a2c));
inline constexpr BoxStyle kPurpleButton = button(rgb(0xbd7dff), rgb(0x8440e6), rgb(0x5627a3));

}  // namespace tallowby::theme

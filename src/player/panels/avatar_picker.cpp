/*
 * Builds a popup grid of avatar tiles plus one tile for the social picture, and keeps exactly one
 * number as the current choice. Opening goes through InitialSetAvatarValue(), which remembers the
 * starting value so that ResetAvatarPanel() can return to it. Clicks and resets both end in
 * mark(), which redraws all tiles from that number. Nothing is written to the profile here; the
 * owner reads currentSelectedImage() after OK.
 */
#include "player/panels/avatar_picker.h"

#include "engine/tweens.h"
#include "frame/audio_manager.h"
#include "player/profile/player_profile_manager.h"

namespace tallowby {
namespace {

constexpr int kColumns = 6;
constexpr float kTileSide = 128;
constexpr float kPitch = 146;
// Centres the row on x = 0: six columns span five pitches, so the first tile stands at -146 * 5 /
// 2 = -365 and the last at 365.
constexpr Vec2 kFirstTile{-kPitch * (kColumns - 1) / 2, -124};
constexpr float kFooterY = 170;

}  // namespace

AvatarPicker::AvatarPicker(const Place& place)
    : Popup(place, {.size = {960, 520}, .title = "CHOOSE AVATAR", .closeButton = "CloseAvatarPanel"}),
      okButton_(body().add<Button>({.name = "Button_Ok_AvatarPanel", .at = {0, kFooterY}, .size = {260, 80}},
                                   ButtonLook{.box = theme::kGoldButton, .label = "OK"})) {
    for (int i = 0; i < kAvatarCount; ++i) {
        // Avatar 7 gives column 1, row 1, and so lands at (-365 + 146, -124 + 146) = (-219, 22).
        const Vec2 cell{static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)};
        tiles_.push_back(addTile(i, kFirstTile + cell * kPitch, kTileSide));
    }
    // The social tile must be added last, because showSocialPicture() finds it with tiles_.back().
    tiles_.push_back(addTile(kSocialAvatar, {kFirstTile.x, kFooterY - 4}, kTileSide));
    tiles_.back().picture.setName("fbAvatarImageButton");
    tiles_.back().button.add<Text>(
        {.at = {14, 0}, .size = {130, 40}, .anchor = anchor::kRight, .pivot = anchor::kLeft}, "Your photo",
        theme::kLabel.aligned(Align::Left));
    listenWhileShown(PlayerProfileManager::instance().changePlayerImage,
                     [this](const Picture&) { showSocialPicture(); });
}

AvatarPicker::Tile AvatarPicker::addTile(int value, Vec2 at, float side) {
    auto& button =
        body().add<Button>({.name = "SelectAvatar:" + std::to_string(value), .at = at, .size = {side, side}},
                           ButtonLook{.greysWhenDisabled = false});
    auto& picture = button.face().add<Image>(wholeParent(), playerDefaultImage(value));
    BoxStyle ring = theme::kSelection;
    ring.radius = 28;
    ring.border = 7;
    ring.borderColor = theme::kGreen;
    auto& mark = button.face().add<Panel>(
        {.name = "selectionMark", .size = {14, 14}, .stretch = stretch::kBoth, .hidden = true}, ring);
    mark.add<Image>({.at = {-14, -14}, .size = {48, 48}, .anchor = anchor::kBottomRight}, "icons/tick_badge");
    listen(button.clicked, [this, value] { SelectAvatar(value); });
    return {value, button, picture, mark};
}

void AvatarPicker::InitialSetAvatarValue(int playerImageValue) {
    // Kept apart from the current choice, which later clicks overwrite.
    tempSavePlayerImageValue_ = playerImageValue;
    showSocialPicture();
    mark(playerImageValue);
}

void AvatarPicker::showSocialPicture() {
    const PlayerProfileManager& profile = PlayerProfileManager::instance();
    const Tile& social = tiles_.back();
    social.button.setActive(!profile.isGuest());
    social.picture.setPicture(profile.FBPlayerImage() ? profile.FBPlayerImage()
                                                      : Picture::art("icons/social"));
}

void AvatarPicker::SelectAvatar(int number) {
    playClick();
    mark(number);
}

void AvatarPicker::mark(int number) {
    currentSelectedImage_ = number;
    // A number that matches no tile leaves all of them clickable and unmarked.
    for (const Tile& tile : tiles_) {
        const bool chosen = tile.value == number;
        tile.button.setInteractable(!chosen);
        tile.mark.setActive(chosen);
        if (chosen) tweens::popIn(tile.mark);
    }
}

}  // namespace tallowby

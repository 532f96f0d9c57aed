#pragma once

#include <vector>

#include "ui/popup.h"

namespace tallowby {

/// The grid of avatars. It only marks a choice: its owner listens to okButton() and closeButton().
class AvatarPicker : public Popup {
public:
    explicit AvatarPicker(const Place& place);

    /// Marks that avatar value, and offers the social picture to a social login.
    void InitialSetAvatarValue(int playerImageValue);
    /// Undoes a choice that was not confirmed.
    void ResetAvatarPanel() { mark(tempSavePlayerImageValue_); }
    int currentSelectedImage() const { return currentSelectedImage_; }
    Button& okButton() const { return okButton_; }

private:
    struct Tile {
        int value;
        Button& button;
        Image& picture;
        Node& mark;
    };

    Tile addTile(int value, Vec2 at, float side);
    void SelectAvatar(int number);
    void mark(int number);
    void showSocialPicture();

    Button& okButton_;
    /// The default avatars, and last the social picture.
    std::vector<Tile> tiles_;
    int currentSelectedImage_ = 0;
    int tempSavePlayerImageValue_ = 0;
};

}  // namespace tallowby

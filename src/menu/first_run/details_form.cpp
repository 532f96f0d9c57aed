/*
 * Runs the panel where a newcomer picks a name, an avatar, a country and a city. The name and the
 * side are held by their widgets and the avatar by playerImageValue, and Button_Proceed copies
 * them all to the profile, adds the two profile requests, logs the choice and raises proceeded.
 * Either proposeGuest or AssignFBImage suggests a name and avatar, depending on how the player
 * came in.
 */
#include "menu/first_run/details_form.h"

#include "contracts/analytics.h"
#include "contracts/game_events.h"
#include "contracts/game_properties.h"
#include "contracts/menu.h"
#include "contracts/request_entry.h"
#include "engine/app.h"
#include "names/name_rule.h"
#include "player/profile/player_profile_manager.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::size_t kGuestIdLength = 5;
constexpr int kGuestNumbers = 999;

PlayerProfileManager& profile() {
    return PlayerProfileManager::instance();
}

// The login type decides between the guest and the social event names. A negative city means that
// none was chosen and is logged as "state_null", which also keeps it from the cityTeam lookup.
void logDetails(int country, int city) {
    const bool guest = profile().isGuest();
    FirebaseEventManager::FirebaseCallEvent(guest ? EventName::login_guest : EventName::login_fb,
                                            ParameterName::none);
    const auto log = FirebaseEventManager::FirebaseCallEventStrings;
    log(EventName::login, ParameterName::ftue, nameOf(guest ? ftueKeys::guest_login : ftueKeys::fb_login));
    log(EventName::profle_screen, ParameterName::country, "country_" + countryTeam(country).FullName);
    log(EventName::profle_screen, ParameterName::state,
        "state_" + (city >= 0 ? cityTeam(city).FullName : "null"));
}

}  // namespace

DetailsForm::DetailsForm(Node& layer) : Behaviour(layer), view_(layer) {
    listen(view_.avatarButton.clicked, [this] { Open_AvatarPanel(); });
    listen(view_.avatarSelectPanel.okButton().clicked, [this] { Button_Ok_AvatarPanel(); });
    listen(view_.avatarSelectPanel.closeButton().clicked, [this] { CloseAvatarPanel(); });
    view_.playerNameInputFiled.setMaxLength(kMaxTypedNameLength);
    listen(view_.playerNameInputFiled.changed, [this] { withdrawWarningOnceValid(); });
    listen(view_.playerNameInputFiled.editEnded, [this] { CheckBadString(); });
    listen(view_.proceedButton.clicked, [this] { Button_Proceed(); });
}

void DetailsForm::open() {
    // A social login from this very panel opens it again, and must not undo the player's choice.
    if (!isOpen()) {
        profile().SetIPBasedCountry();
        // Reads the country and city back from the profile, so it has to follow the call that sets
        // the country by IP.
        AssignCityAndCountry();
        showAvatar();
    }
    view_.detailPanel.show();
    // Stays outside the condition so that a social login made from the open panel also takes the
    // button away.
    view_.facebookButtonObj.setActive(profile().isGuest());
}

void DetailsForm::onFrame() {
    // An adopted account can bring another level at any moment.
    if (isOpen()) view_.playerXPLevel.setNumber(EconomyManager::instance().level());
}

void DetailsForm::proposeGuest() {
    // A shorter id is used whole, since substr stops at the end of the string. The number is not
    // padded: the id "a1b2c3d4" and the number 42 give "Guesta1b2c42".
    const std::string id = platform().device().facts().uniqueId.substr(0, kGuestIdLength);
    view_.playerNameInputFiled.setText("Guest" + id + std::to_string(app().random().range(0, kGuestNumbers)));
    // A negative stored value becomes avatar 0.
    playerImageValue = std::max(0, profile().PlayerImageValue());
}

void DetailsForm::AssignFBImage(const Picture& picture) {
    // Marks the social picture as the current choice, so that a later showAvatar draws it again
    // from the profile.
    playerImageValue = kSocialAvatar;
    view_.playerNameInputFiled.setText(profile().PlayerName());
    view_.playerImage.setPicture(picture);
}

void DetailsForm::AssignCityAndCountry() {
    view_.side.setChoice(profile().PlayerSelectedCountry(), profile().PlayerSelectedCity());
}

void DetailsForm::CheckBadString() {
    const EconomyManager& words = EconomyManager::instance();
    // The typed text is kept before the field is overwritten with CheckMessage's result, because
    // the bad-word test below has to judge what the player entered.
    const std::string typed = view_.playerNameInputFiled.text();
    view_.playerNameInputFiled.setText(words.CheckMessage(typed));
    withdrawWarningOnceValid();
    if (words.IsBadWordInString(typed)) menuRequests().badWordPopuppanel.raise();
}

// This can hide the warning but does not show it; that is left to Button_Proceed, so nobody is
// warned while still typing.
void DetailsForm::withdrawWarningOnceValid() {
    if (!playerNameFrom(view_.playerNameInputFiled.text()).empty()) view_.vaildTextObject.hide();
}

void DetailsForm::Open_AvatarPanel() {
    // The picker starts from the current choice. Closing it without OK leaves playerImageValue as
    // it was.
    view_.avatarSelectPanel.InitialSetAvatarValue(playerImageValue);
    view_.avatarSelectPanel.show();
}

void DetailsForm::Button_Ok_AvatarPanel() {
    playerImageValue = view_.avatarSelectPanel.currentSelectedImage();
    view_.avatarSelectPanel.hide();
    showAvatar();
}

void DetailsForm::showAvatar() {
    // The social avatar needs both the choice and a picture that has arrived. Without the picture
    // the default image for the same value is drawn.
    const bool social = playerImageValue == kSocialAvatar && profile().FBPlayerImage();
    view_.playerImage.setPicture(social ? profile().FBPlayerImage() : playerDefaultImage(playerImageValue));
}

void DetailsForm::Button_Proceed() {
    const std::string name = playerNameFrom(view_.playerNameInputFiled.text());
    // Without a usable name the panel stays open and nothing below runs.
    if (name.empty()) return view_.vaildTextObject.show();
    view_.detailPanel.hide();

    const int country = view_.side.selectedCountry();
    const int city = view_.side.selectedCity();
    profile().setPlayerName(name);
    profile().setPlayerImageValue(playerImageValue);
    profile().SetPlayerImage();
    profile().setPlayerSelectedCity(city);
    profile().setPlayerSelectedCountry(country);
    if (profile().bCountryEdited) GameProperties::setCoutryCodeEdited(1);
    GameProperties::setSCountryCode(countryCodeOf(country));
    GameEvents::CountrySelected();

    // The requests are added once the profile and the game properties hold the new values.
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FBID);
    addHttpRequest(HTTP_STATE::UPDATE_PROFILE_FLAG);
    logDetails(country, city);
    // Raised last, because the listener in FTUEManager marks the first login as done and moves on
    // to the tutorial.
    proceeded.raise();
}

}  // namespace tallowby

#pragma once

#include <string>

#include "engine/actor.h"
#include "engine/registry.h"
#include "player/profile/avatars.h"
#include "player/profile/teams.h"
#include "player/record/game.h"

namespace tallowby {

struct CareerTotals {
    int matchesPlayed = 0;
    int matchesWon = 0;
    int challengesCleared = 0;
    int challengeRuns = 0;
    int multiplayerRuns = 0;
};

/// Who the player is, in every scene. Each setter saves the record; none sends a request.
class PlayerProfileManager : public Behaviour, public Singleton<PlayerProfileManager> {
public:
    explicit PlayerProfileManager(Node& node);

    /// -1 until the backend has assigned one.
    int PlayerUser_Id() const { return record_.User_Id(); }
    void setPlayerUser_Id(int id) { record_.setUser_Id(id); }
    bool isUserPresent() const { return PlayerUser_Id() != -1; }

    /// kGuestLogin or kSocialLogin.
    const std::string& LoginType() const { return record_.LoginType(); }
    void setLoginType(std::string_view type);
    bool isGuest() const { return LoginType() == kGuestLogin; }
    const std::string& PlayerFb_Id() const { return record_.FBID(); }
    void setPlayerFb_Id(std::string id) { record_.setFBID(std::move(id)); }

    const std::string& PlayerName() const { return record_.PlayerName(); }
    /// Under the name rule, which every name obeys however it comes: one that shows nothing is
    /// not taken, and the player keeps the name he has.
    void setPlayerName(std::string_view given);
    /// A name from the backend, which stores only names under the rule: one that breaks it did not
    /// come from there as it should, and the player keeps his own.
    void adoptPlayerName(std::string_view given);

    /// An avatar's index, or kSocialAvatar. The picture follows at the next SetPlayerImage.
    int PlayerImageValue() const { return record_.PlayerImageValue(); }
    void setPlayerImageValue(int value) { record_.setPlayerImageValue(value); }
    const Picture& PlayerImage() const { return playerImage_; }
    void setPlayerImage(Picture picture);
    void SetPlayerImage();
    /// The social-network picture; empty until one has arrived. Setting it refreshes the avatar.
    const Picture& FBPlayerImage() const { return socialPicture_; }
    void setFBPlayerImage(Picture picture);

    /// Indices that may lie outside their lists: look them up through teams.h.
    int PlayerSelectedCountry() const { return country_; }
    int PlayerSelectedCity() const { return city_; }
    void setPlayerSelectedCountry(int country);
    void setPlayerSelectedCity(int city);
    /// Makes "sCountryCode" follow the saved country. Until there is one, the looked-up code stays.
    void storeCountryCode() const;
    /// Once per install, takes the country from the IP lookup. True when it did.
    bool SetIPBasedCountry();

    int SelectedBatIdValue() const { return record_.SelectedBatIdValue(); }
    void setSelectedBatIdValue(int id) { record_.setSelectedBatIdValue(id); }

    CareerTotals career() const;
    /// Adds to each total, saturating: `addToCareer({.matchesPlayed = 1})`.
    void addToCareer(const CareerTotals& more);

    // The same as coded texts. The setters throw on a text that does not decode.
    const std::string& PlayerTotalMultiplayerMatchesPlayed() const {
        return record_.PlayerTotalMultiplayerMatchesPlayed();
    }
    const std::string& PlayerTotalMultiplayerMatchesWins() const {
        return record_.PlayerTotalMultiplayerMatchesWins();
    }
    const std::string& PlayerTotalChallengesClearedWins() const {
        return record_.PlayerTotalChallengesClearedWins();
    }
    const std::string& PlayerChallengeTotalRuns() const { return record_.ChallengeTotalRuns(); }
    const std::string& PlayerMultiplayerTotalRuns() const { return record_.MultiplayerTotalRuns(); }
    void setPlayerTotalMultiplayerMatchesPlayed(const std::string& coded) {
        record_.setPlayerTotalMultiplayerMatchesPlayed(coded);
    }
    void setPlayerTotalMultiplayerMatchesWins(const std::string& coded) {
        record_.setPlayerTotalMultiplayerMatchesWins(coded);
    }
    void setPlayerTotalChallengesClearedWins(const std::string& coded) {
        record_.setPlayerTotalChallengesClearedWins(coded);
    }
    void setPlayerChallengeTotalRuns(const std::string& coded) { record_.setChallengeTotalRuns(coded); }
    void setPlayerMultiplayerTotalRuns(const std::string& coded) { record_.setMultiplayerTotalRuns(coded); }

    /// Has the panels that show the level and the career totals read them again.
    void SetXPLevel() { detailsChanged.raise(); }

    Event<const std::string&> changePlayerName;
    Event<const Picture&> changePlayerImage;
    /// The login type, the country, the city or the totals.
    Event<> detailsChanged;

    // For the social login to answer. Raised once at start, for a player who comes back logged in.
    Event<> getProfilePicture;
    Event<> PlayerProfileLoad;

    /// The player has moved a country list off the first country.
    bool bCountryEdited = false;

private:
    void onStart() override;

    Game& record_ = SaveLoad::savedGames();
    Picture playerImage_ = playerDefaultImage(0);
    Picture socialPicture_;
    /// Until the first run has chosen, these stand in for the record's "none".
    int country_ = 0;
    int city_ = 0;
};

}  // namespace tallowby

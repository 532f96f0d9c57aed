/*
 * Maps named play and stop methods to slots, so that callers need neither clip names nor sources.
 * A sound started in one slot leaves the sources of the others alone. The two music slots and the
 * opponent search loop, and so have stop methods of their own; the other effects play once.
 */
#pragma once

#include <deque>
#include <string_view>

#include "engine/actor.h"
#include "engine/audio.h"
#include "engine/registry.h"

namespace tallowby {

/// All music and sound effects: one source for each slot.
class AudioManager : public Behaviour, public Singleton<AudioManager> {
public:
    // The values index gameSFX. The music slots have to stay first, because applySwitches treats
    // every slot up to GameMusic as music, and kSlotCount has to stay last, because it is the
    // number of sources created.
    enum Slot {
        MenuMusic,
        GameMusic,
        Cheer,
        Click,
        BallHit,
        Stumps,
        Caught,
        Win,
        Lose,
        PowerUp,
        Searching,
        SearchComplete,
        EnergyFill,
        MissBall,
        CoinDrop,
        PopupOpen,
        Rematch,
        BatUpgrade,
        BagOpen,
        CardShoot,
        CardRotate,
        AllCards,
        UnlockBag,
        kSlotCount,
    };

    explicit AudioManager(Node& node);

    // Picks one of the menu clips at random on each call.
    void Play_MainMenuMusic();
    void Stop_MainMenuMusic() { gameSFX[MenuMusic].stop(); }
    void Play_InGameMusic() { loop(GameMusic, "game_music"); }
    void Stop_InGameMusic() { gameSFX[GameMusic].stop(); }
    void Play_Six_Four_HitMusic() { play(Cheer, "cheer"); }
    // Both clicks use the Click slot, so they share one source and differ only in the clip.
    void Play_Button1ClickSound() { play(Click, UIClips[0]); }
    void Play_Button2ClickSound() { play(Click, UIClips[1]); }
    void Play_BallHitSound() { play(BallHit, "ball_hit"); }
    void Play_StumpBowledSound() { play(Stumps, "stumps"); }
    void Play_CaughtSound() { play(Caught, "caught"); }
    void Play_WinResultSound() { play(Win, "win"); }
    void Play_LoseSoundSound() { play(Lose, "lose"); }
    void Play_PowerUpSound() { play(PowerUp, "power_up"); }
    void Play_OpponentSearchingSound() { loop(Searching, "searching"); }
    void Stop_OpponentSearchingSound() { gameSFX[Searching].stop(); }
    void Play_SearchCompleteSound() { play(SearchComplete, "search_complete"); }
    void Play_EnergyFillSound() { play(EnergyFill, "energy_fill"); }
    void Play_MissBallSound() { play(MissBall, "miss"); }
    void Play_CoinDrop() { play(CoinDrop, "coin_drop"); }
    void Play_PopupOpen() { play(PopupOpen, "popup_open"); }
    void Play_RematchNotification() { play(Rematch, "rematch"); }
    void Play_BatUpgrade() { play(BatUpgrade, "bat_upgrade"); }
    void Play_BagChainOpen() { play(BagOpen, "bag_open"); }
    void Play_CardShoot() { play(CardShoot, "card_shoot"); }
    void Play_CardRotate() { play(CardRotate, "card_rotate"); }
    void Play_LastAllcardAppear() { play(AllCards, "cards_appear"); }
    void Play_UnlockBag() { play(UnlockBag, "bag_unlock"); }
    void StopAllSounds();

    /// Mutes the slots as the two switches say.
    void applySwitches();
    // Takes a real slot: kSlotCount would index past the end.
    const AudioSource& source(Slot slot) const { return gameSFX[slot]; }

private:
    static constexpr std::string_view UIClips[] = {"click_1", "click_2"};

    // The clip is a bare name: "cheer" becomes sounds/cheer.wav.
    void play(Slot slot, std::string_view clip);
    void loop(Slot slot, std::string_view clip);

    // A deque does not move its elements when it grows at the end, so references to earlier
    // sources stay valid.
    std::deque<AudioSource> gameSFX;
};

/// The first click, with which nearly every button handler begins.
inline void playClick() {
    AudioManager::instance().Play_Button1ClickSound();
}

/// For a popup's `opened` event.
inline void PopupSound() {
    AudioManager::instance().Play_PopupOpen();
}

// Music covers MenuMusic and GameMusic, Sound all the other slots.
enum class AudioSwitch { Music, Sound };

// On unless the stored value is exactly 1.
bool isSwitchedOn(AudioSwitch which);
// Stores the new setting and applies it through the AudioManager instance.
void flipSwitch(AudioSwitch which);

}  // namespace tallowby

#pragma once

#include "collection/looks/bat_details.h"
#include "collection/looks/bat_face.h"
#include "collection/looks/palette.h"
#include "collection/reveal/card_data_store.h"

namespace tallowby {

/// One card of the reveal, with all its moves. It is built at the size at which it is shown alone.
class CardView : public Node {
public:
    /// The width that a card takes up when all are laid out.
    static constexpr float kLaidOutWidth = 246;

    CardView(const Place& place, int position, const CardDataStore& card);

    /// The bars take that many seconds to get to their values.
    void present(const Bat& bat, double seconds);
    /// Does nothing a second time.
    void celebrateUnlock();

    /// Shoots from one place to the other face down, turning over on the way.
    void flyOut(Vec2 from, Vec2 to, Callback turning);
    /// Rises from below the screen to its place among the others.
    void deal(Vec2 to);
    void ReplaceBattoCoinCard(int coins);
    bool isReplaced() const { return replaced_; }
    void flash();
    void markCredited();

    /// Where its coins or diamonds fly from, on the canvas.
    Vec2 valuePosition() const { return valueText_.canvasPosition(); }
    Button& upgradeButton() const { return details_.upgradeButton(); }

private:
    struct CurrencyLook;

    void showCurrency(const CurrencyLook& look, std::string text);
    /// Narrows the card to its edge, calls `swap` and widens it again.
    void turnOver(double delay, Callback swap);
    void land();

    palette::Rays& light_;
    /// Behind the card, so that the stars never hide its face.
    Particles& flashParticle;
    Panel& sheet_;
    BatDetails& details_;
    /// The part that turns over.
    Node& CardImage;
    Image& currencyFace_;
    Image& currencyIcon_;
    Text& valueText_;
    BatFace& batFace_;
    Text& batCardCounterText;
    Image& back_;
    Image& creditedMark_;
    Node& unlockedBanner_;
    Particles& confetti_;
    bool replaced_ = false;
};

}  // namespace tallowby

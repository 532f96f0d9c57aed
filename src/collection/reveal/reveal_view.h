#pragma once

#include "collection/reveal/card_view.h"

namespace tallowby {

/// The stage of a reveal: the bag in its light, room for the cards, and the way out.
class RevealView {
public:
    explicit RevealView(Node& panel);

    /// Back to a closed bag of that kind and no cards.
    void reset(int bagKind);
    CardView& addCard(int position, const CardDataStore& card);
    void setCardsLeft(int count);

    /// The bag strains at its chain, bursts open and settles at the foot of the screen, all within
    /// that time.
    void burstOpen(double seconds);
    /// The bag's heave as a card leaves it.
    void spit();
    void shoot(CardView& card, Callback turning) const;
    /// There are no more cards.
    void exhaust();
    void dismissBag();
    void deal(CardView& card, int position, int count) const;
    void finish();

    Button& bagButton() const { return bagButton_; }
    Button& backButton() const { return backButton_; }

private:
    void placeButton(Rect area);
    void burst(double settleSeconds);

    palette::Rays& rays_;
    Image& flash_;
    /// Covers the bag and its hint. It stays clear of the card, so that a hasty tap there skips nothing.
    Button& bagButton_;
    /// Carries the bag about, while `bag` itself shakes.
    Node& stand_;
    Node& bag;
    /// The lid, and the rest. While the bag is closed the second shows all of it.
    Image& upperImage;
    Image& downImage;
    Image& chain_;
    Particles& bagContinuousPS;
    Node& cardCountObject;
    Text& cardCountText_;
    Particles& cardOpenPS;
    Particles& confetti_;
    Node& parentInstanitate;
    Text& hint_;
    Button& backButton_;
    int bagKind_ = -1;
};

}  // namespace tallowby

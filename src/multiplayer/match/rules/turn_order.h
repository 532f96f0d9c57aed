#pragma once

namespace tallowby {

/// Whose ball it is, as one device sees it. The sides alternate until each has faced its balls.
class TurnOrder {
public:
    TurnOrder(int ballsPerSide, bool startsFirst) : ballsPerSide_(ballsPerSide), ownTurn_(startsFirst) {}

    /// The own ball is in play, or next.
    bool isFirstTurn() const { return ownTurn_; }
    /// A ball that comes at any other time is a repeat, and must not be booked again.
    bool awaitsOpponentBall() const { return !ownTurn_ && !replaying_ && opponentBalls_ < ballsPerSide_; }
    bool isComplete() const { return ownBalls_ >= ballsPerSide_ && opponentBalls_ >= ballsPerSide_; }
    bool isOwnInningsComplete() const { return ownBalls_ >= ballsPerSide_; }
    /// Every ball of his is booked or, the last, being replayed.
    bool isOpponentInningsComplete() const { return opponentBalls_ + (replaying_ ? 1 : 0) >= ballsPerSide_; }
    /// The opponent's ball that is awaited is the last of the match: its packet fixes how it ends.
    bool awaitsLastBall() const {
        return awaitsOpponentBall() && ownBalls_ >= ballsPerSide_ && opponentBalls_ + 1 >= ballsPerSide_;
    }

    void bookOwnBall() {
        ++ownBalls_;
        ownTurn_ = false;
    }
    void beginReplay() { replaying_ = true; }
    void bookReplay() {
        ++opponentBalls_;
        replaying_ = false;
        ownTurn_ = !isComplete();
    }

private:
    int ballsPerSide_;
    int ownBalls_ = 0;
    int opponentBalls_ = 0;
    bool ownTurn_;
    bool replaying_ = false;
};

}  // namespace tallowby

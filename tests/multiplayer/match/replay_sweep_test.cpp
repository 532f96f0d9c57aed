// No runs are exchanged in a match, so a replay has to book what the batter's device booked.
#include <fmt/core.h>

#include <set>

#include "batting/play/batting_engine.h"
#include "multiplayer/match/rules/ball_packet.h"
#include "support/menu_steps.h"

namespace tallowby {
namespace {

constexpr double kLongestBallSeconds = 4;

struct Delivery {
    int type = 1;
    bool bonus = false;
    /// The tap comes in the first frame that finds the ball here or beyond.
    float tapX = BallRecord::kNoTap;
    int forceY = 0;
    float handAngle = 49;
};

/// A field with nothing else on it, on one device.
class Nets {
public:
    explicit Nets(HeadlessGame& game) : game_(game) {
        game.run([this] {
            app().scenes().define("Nets", [this](Node& root) { field_ = &root.add<Field>({}); });
            app().scenes().load("Nets");
        });
        game.waitForScene("Nets");
    }

    void bat(const Delivery& ball) {
        const auto tapped = [this, ball] { return engine_->bowledBallX().value_or(99) <= ball.tapX; };
        const std::vector force{ball.forceY};
        game_.run([&] {
            renewEngine({.handPace = BattingRules::HandPace::EachPhysicsStep,
                         .forces = {force, force, force},
                         .tapped = tapped});
            field_->playerCatchingHand.setAngle(ball.handAngle);
            engine_->takeGuard({.reduceStumpHitValue = ball.bonus ? 100 : 0}, 1);
            engine_->PlayHandMovement();
            engine_->ThrowBall(ball.type);
        });
    }

    std::string packetText() const { return packetOf(engine_->record()).wireText(); }

    /// False for a packet that the match would drop.
    bool replay(const std::string& packetText) {
        const BallRecord record = recordOf(readPacket<GameData>(JsonReader::parse(packetText)));
        if (!canReplay(record)) return false;
        game_.run([&] {
            renewEngine({});
            engine_->replay(record, {});
        });
        return true;
    }

    /// The token, with how a wicket fell.
    std::string awaitBooking() {
        return game_.waitUntil([this] { return !booked_.empty(); }, kLongestBallSeconds) ? booked_
                                                                                         : "nothing";
    }

private:
    void renewEngine(BattingRules rules) {
        // As between two balls of a match, the last one is long gone.
        for (Node* child : std::vector(field_->children())) {
            if (child->name() == "ball") child->destroy();
        }
        if (engine_) engine_->node().destroy();
        engine_ = &field_->add({}).attach<BattingEngine>(*field_, std::move(rules));
        booked_.clear();
        for (auto* ended : {&engine_->ownBallEnded, &engine_->replayEnded}) {
            engine_->listen(*ended, [this](const Outcome& outcome) {
                booked_ = outcome.CaughtOut == Dismissal::Caught ? "caught" : outcome.typeBall;
            });
        }
    }

    HeadlessGame& game_;
    Field* field_ = nullptr;
    BattingEngine* engine_ = nullptr;
    std::string booked_;
};

/// Just short of where the ball stands after that many steps.
constexpr float xAfter(int steps) {
    return BallFlight::kStart.x + BallFlight::xSpeed * (static_cast<float>(steps) - 0.1f);
}

std::vector<Delivery> deliveriesOfType(int type) {
    const ForceTables tables;
    std::vector<Delivery> deliveries;
    for (const bool bonus : {false, true}) {
        deliveries.push_back({type, bonus});
        // Every tap from far too early to beyond the stumps.
        for (int step = 44; step <= 78; ++step) deliveries.push_back({type, bonus, xAfter(step), 560});
        // Every force, struck on the line and on the steps behind it.
        for (const HitType hit : {HitType::Six, HitType::Three, HitType::Two}) {
            for (const int force : tables.of(hit)) {
                for (const int step : {62, 67, 68}) deliveries.push_back({type, bonus, xAfter(step), force});
            }
        }
        // The hand all along its sweep, against the shots that pass near it.
        for (const int force : {350, 380, 490, 520}) {
            for (float angle = 33; angle < 64; angle += 2.5f) {
                deliveries.push_back({type, bonus, xAfter(62), force, angle});
            }
        }
    }
    return deliveries;
}

class ReplaySweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    Nets netsOn(int fps, Vec2 pixels) {
        return Nets(reachMainPanel(launch(returningPlayer({.pixels = pixels, .fps = fps}))));
    }
};

TEST_P(ReplaySweep, TwoOtherDevicesBookWhatTheBatterBooked) {
    Nets batter = netsOn(60, {1280, 720});
    Nets slow = netsOn(13, {1024, 768});
    Nets fast = netsOn(144, {1680, 720});

    std::set<std::string> seen;
    for (const Delivery& ball : deliveriesOfType(GetParam())) {
        SCOPED_TRACE(fmt::format("bonus {}, tap at {}, force {}, hand at {}", ball.bonus, ball.tapX,
                                 ball.forceY, ball.handAngle));
        batter.bat(ball);
        const std::string booked = batter.awaitBooking();
        ASSERT_TRUE(slow.replay(batter.packetText()) && fast.replay(batter.packetText()));
        ASSERT_EQ(slow.awaitBooking(), booked);
        ASSERT_EQ(fast.awaitBooking(), booked);
        seen.insert(booked);
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre("0", "1", "2", "3", "4", "6", "W", "caught"));
}

TEST_P(ReplaySweep, WhateverIsAcceptedFromAPeerIsBooked) {
    Nets watcher = netsOn(13, {1280, 720});
    int replayed = 0;
    for (const float tapX : {1e30f, -4.3f, -6.1f, -6.4f, -100.f}) {
        for (const int forceX : {-1000, 0, 700, 1000, 1500, 90000}) {
            for (const int forceY : {-90000, -200, 0, 1000, 90000}) {
                for (const bool bonus : {false, true}) {
                    // A catch is claimed, but no hand comes to take it.
                    const std::string packet = packetOf({.ballNumber = GetParam(),
                                                         .isBallBouns = bonus,
                                                         .ballPosX = tapX,
                                                         .ballHit = true,
                                                         .ballHitForceX = forceX,
                                                         .ballHitForceY = forceY,
                                                         .playerCatch = true})
                                                   .wireText();
                    if (!watcher.replay(packet)) continue;
                    ASSERT_NE(watcher.awaitBooking(), "nothing") << packet;
                    ++replayed;
                }
            }
        }
    }
    EXPECT_GT(replayed, 0);
}

INSTANTIATE_TEST_SUITE_P(BallTypes, ReplaySweep, testing::Range(1, kBallTypes + 1));

}  // namespace
}  // namespace tallowby

#include "support/match_steps.h"
#include "support/refusing_proxy.h"

namespace tallowby {
namespace {

using enum HitType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr const char* kRoomCall = "realtime/FetchRoomsDetailsFromId";
constexpr const char* kNoRoom = R"({"Result": "Error", "Code": 210, "Message": "no such room"})";

/// A match in the first lobby, in which the second player asks for his room through a backend that
/// refuses it. The first bats first.
class RefusedRoom : public GameTest {
protected:
    void begin() {
        startMatch(first, second);
        ASSERT_EQ(&awaitMatch(first, second).first, &first);
        // The relay's "joined" has asked for the room once.
        ASSERT_TRUE(second.waitUntil([&] { return rooms.requestCount() > 0; }));
    }

    /// The requests that the backend gets over that many seconds.
    int requestsOver(double seconds) {
        const int before = rooms.requestCount();
        second.wait(seconds);
        return rooms.requestCount() - before;
    }

    RefusingProxy rooms{serverAddress(), kRoomCall, kNoRoom};
    HeadlessGame& first = reachMainPanel(launch(returningPlayer()));
    HeadlessGame& second = reachMainPanel(launch(returningPlayer(
        {.settings = fmt::format(R"({{"addresses": {{"realtime": "{}"}}}})", rooms.url()), .seed = 2})));
};

TEST_F(RefusedRoom, ARoomRefusedForTenSecondsIsAskedForAHandfulOfTimesAndTheMatchGoesOn) {
    rooms.refuse(false);
    begin();
    // Coming back from a short drop, he asks for his room again.
    rooms.refuse(true);
    second.net(false);
    second.wait(1);
    second.net(true);
    const int before = rooms.requestCount();
    ASSERT_TRUE(second.waitUntil([&] { return rooms.requestCount() > before; }, 10));
    EXPECT_THAT(requestsOver(10), AllOf(Ge(3), Le(5)));

    rooms.refuse(false);
    EXPECT_EQ(requestsOver(5), 1) << "the room comes back within the longest pause";
    EXPECT_EQ(requestsOver(20), 0) << "and once it has, nobody asks again";

    playOut({first, second}, Two, Zero);
    second.waitFor("GameOverPanel");
    EXPECT_EQ(resultShownOn(second), "lose");
}

TEST_F(RefusedRoom, ARoomThatNeverReturnsIsLeftToTheMatchsWatchdogs) {
    begin();
    playBall(first, Zero);
    first.pause();
    second.waitFor("waittingForOpponentpopup", 1);
    const int asked = rooms.requestCount();
    second.waitFor("OpponentPlayerLeftPopup", 21);
    EXPECT_THAT(rooms.requestCount() - asked, AllOf(Ge(4), Le(8))) << "it kept asking while the match waited";
    EXPECT_EQ(requestsOver(30), 0) << "the match that wanted the room is over";
}

}  // namespace
}  // namespace tallowby

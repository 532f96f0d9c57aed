/*
 * Drives one game by random moves, weighted by the Mood that each call of move() brings. A move
 * may first repair an earlier mishap, then either causes a new one, fidgets or plays on. Presses
 * of controls meet in press(), which counts them by family, and pressAny() reads those counts to
 * favour what is little worn. Since a move can end the game, steps that follow a tap or a key ask
 * again whether it is running.
 */
#include "stress/random_play/monkey.h"

#include "batting/rules/ball_flight.h"
#include "collection/bags/bag_slot_manager.h"

#include "player/wallet/economy_manager.h"
#include "stress/random_play/way_out.h"
#include "support/batting_steps.h"

namespace tallowby {
namespace {

constexpr std::size_t kDiaryLines = 40;
constexpr float kDrawChance = 0.002f;
constexpr float kPlayOnChance = 0.3f;
constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}, {1680, 720}, {640, 360}};

/// What a player presses to get on with the game.
constexpr std::string_view kOnward[] = {
    "StartGame",
    "Button_GoAhead",
    "CloseTestAd",
    "Button_Rematch",
    "Button_ClaimReward",
    "CompletedFTUE",
    "OpenBag",
    "Button_ExitGame_No",
    "RewardAdsExtraChance",
    "AddExtraBallAndWicket",
    "Button_NextChallenge",
    "TranslateEnergy",
    "Button_Play_MultiPlayer",
};

// Among these are a number too large for 64 bits, one beyond the range of a float, format
// placeholders and bytes that are not valid UTF-8.
constexpr std::string_view kTexts[] = {
    "",
    "Asha",
    "Ben",
    " ",
    "a b",
    "0",
    "-1",
    "99999999999999999999",
    "1e39",
    "nan",
    "%s{}{0}\"\\",
    "Zoë 板球 🏏",
    "\xff\xfe",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "idiot",
};

}  // namespace

void Monkey::move(Mood mood) {
    // Recovery comes first because the next line gives up on a stopped or paused game. At a
    // recovery of 0.08 such a game waits 12.5 moves on average.
    if (chance(mood.recovery)) recover();
    if (!game_.isRunning() || game_.app().isPaused()) return;
    if (chance(kDrawChance)) draw();
    if (chance(mood.mishap)) return suffer();
    chance(mood.fidget) ? fidget() : playOn(mood.zeal);
}

// Does one repair a call: a game that is both down and cut off is woken first, and gets its
// network back in a later call.
void Monkey::recover() {
    if (!game_.isRunning() || game_.app().isPaused()) {
        note("wakes");
        wake(game_);
    } else if (std::exchange(isCutOff_, false)) {
        note("net on");
        game_.net(true);
    }
}

void Monkey::suffer() {
    const int roll = random_.range(0, 10);
    if (roll < 4) {
        note("pause");
        game_.pause();
        // Rolls 0 and 1 resume at once. After 2 and 3 the game stays paused until recover() or
        // tryPress() wakes it.
        if (roll < 2) game_.resume();
    } else if (roll < 8) {
        note("net off");
        isCutOff_ = true;
        game_.net(false);
    } else {
        note(roll == 8 ? "kill" : "quit");
        roll == 8 ? game_.kill() : game_.quit();
        // The next start is offline or not by this draw. The flag takes the same value, so that
        // recover() knows to turn the network on.
        isCutOff_ = game_.options().offline = chance(0.25f);
    }
}

void Monkey::fidget() {
    if (game_.app().input().hasFocus() && chance(0.7f)) {
        const std::string text(random_.pick(kTexts));
        note("types " + text);
        game_.type(text);
        if (game_.isRunning() && chance(0.5f)) game_.app().input().feedKey(EditKey::Enter);
        return;
    }
    const int roll = random_.range(0, 100);
    if (roll < 74) return pressAny();
    if (roll == 99) return resize();
    // Rolls 74 to 82 go back, 83 to 92 tap and 93 to 98 drag. The pixel is drawn for all three,
    // though going back does not use it.
    const Vec2 pixel = anyPixel();
    if (roll < 83) {
        note("back");
        game_.back();
    } else if (roll < 93) {
        note(fmt::format("taps {:.0f} {:.0f}", pixel.x, pixel.y));
        game_.tap(pixel);
    } else {
        note(fmt::format("drags from {:.0f} {:.0f}", pixel.x, pixel.y));
        game_.drag(pixel, anyPixel());
    }
}

void Monkey::playOn(float zeal) {
    if (chance(kPlayOnChance)) {
        for (const Control& control : controlsInReach(game_)) {
            // Names must match in full, so "TranslateEnergy:0" does not count as
            // "TranslateEnergy". It returns after one press, since the tap may change the screen
            // and leave the other pixels out of date.
            if (std::ranges::count(kOnward, control.name) > 0 && chance(0.7f)) return press(control);
        }
    }
    if (chance(zeal)) bat();
}

void Monkey::bat() {
    const std::vector<NodeReport> nodes = game_.look();
    const auto ball = std::ranges::find(nodes, "ball", &NodeReport::name);
    if (ball == nodes.end()) return;
    const std::string barName = fmt::format("visualBarObjects:{}", random_.range(0, 3));
    const auto bar = std::ranges::find(nodes, barName, &NodeReport::name);
    if (bar == nodes.end()) return;

    // How far the ball still is from the chosen bar, shifted at random so that the timing varies.
    // With the ball at 6, the bar at 2 and a shift of 0.5 it is 3.5; were xSpeed -0.1, the wait
    // would be 35 physics steps.
    const float wayToGo = ball->world->x - bar->world->x - random_.between(-0.2f, 0.5f);
    // A ball already past the bar is let go, except while "SecondFTUE" is in sight: then the wait
    // is cut to zero and the tap comes at once.
    if (wayToGo < 0 && !game_.sees("SecondFTUE")) return;
    note("bats");
    game_.wait(std::max(0.f, wayToGo / -BallFlight::xSpeed) * FrameTime::kPhysicsStep);
    if (game_.isRunning()) tapField(game_);
}

void Monkey::pressAny() {
    const std::vector<Control> controls = controlsInReach(game_);
    if (controls.empty()) return;
    const auto wear = [this](const Control& control) {
        const auto count = presses_.find(familyOf(control.name));
        // A disabled control counts as worn out, so it wins only against another disabled one. A
        // family not yet pressed counts 0. Of two picks worn 5 and 2 the second is pressed, and a
        // tie goes to the first.
        return !control.enabled ? INT_MAX : count == presses_.end() ? 0 : count->second;
    };
    const Control& one = random_.pick(controls);
    const Control& other = random_.pick(controls);
    const Control& chosen = wear(one) <= wear(other) ? one : other;
    press(chosen);
    // An impatient second tap, before the screen has followed the first.
    if (game_.isRunning() && chance(0.15f)) press(chance(0.5f) ? chosen : other);
}

void Monkey::press(const Control& control) {
    note("presses " + control.name);
    if (control.enabled) ++presses_[familyOf(control.name)];
    game_.tap(control.pixel);
}

void Monkey::tryPress(std::string_view name) {
    wake(game_);
    const std::vector<Control> controls = controlsInReach(game_);
    const auto found = std::ranges::find(controls, name, &Control::name);
    // Errands shorter than three steps are padded with empty names, which end here. A control out
    // of reach is passed over without complaint.
    if (name.empty() || found == controls.end()) return;
    press(*found);
    game_.wait(1);
}

void Monkey::enrich() {
    note("is enriched");
    game_.run([&] {
        EconomyManager& wallet = EconomyManager::instance();
        wallet.AddCoins(random_.range(200, 5000));
        wallet.AddDiamonds(random_.range(0, 100));
        wallet.AddEnergy(random_.range(1, 4));
        if (chance(0.5f)) wallet.setMasterXp(wallet.nextLevelXPRequire() - 1);
        BagSlotManager& bags = BagSlotManager::instance();
        if (bags.CheckAnySlotEmpty()) bags.AssignChestToInventory(random_.range(0, 3), random_.range(0, 3));
    });
}

void Monkey::impoverish() {
    note("is impoverished");
    game_.run([&] {
        EconomyManager& wallet = EconomyManager::instance();
        if (chance(0.5f)) wallet.TempReduceCoins(wallet.coins());
        if (chance(0.5f)) wallet.TempReduceDiamonds(wallet.diamonds());
        // Takes all the energy or all but one. With none left and a draw of 1, max turns -1 into
        // 0.
        wallet.ReduceEnergy(std::max(0, wallet.energy() - random_.range(0, 2)));
    });
}

void Monkey::resize() {
    const Vec2 pixels = random_.pick(kWindows);
    note(fmt::format("resizes to {} {}", pixels.x, pixels.y));
    // The options keep the size for a later start, and the app takes it now. The offscreen was
    // made for the old size, so it is dropped and draw() makes a new one when next needed.
    game_.options().pixels = pixels;
    game_.app().resize(pixels);
    screen_.reset();
}

void Monkey::draw() {
    if (!screen_) screen_.emplace(game_.app().canvas().pixels());
    screen_->draw(game_.app());
}

Vec2 Monkey::anyPixel() {
    // The factor stays below 1 to keep the pixel inside the window: at a width of 1280 the
    // furthest is about 1278.7.
    return game_.app().canvas().pixels() * Vec2{random_.between(0, 0.999f), random_.between(0, 0.999f)};
}

void Monkey::note(const std::string& move) {
    const std::string place =
        game_.isRunning()
            ? fmt::format("{:.2f} {}", game_.app().platform().clock().steadySeconds(), game_.scene())
            : "-";
    diary_.push_back(place + ": " + move);
    if (diary_.size() > kDiaryLines) diary_.pop_front();
}

std::string Monkey::diary() const {
    std::string lines;
    for (const std::string& line : diary_) lines += "    " + line + '\n';
    return lines;
}

}  // namespace tallowby

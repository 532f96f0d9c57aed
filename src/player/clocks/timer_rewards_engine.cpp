/*
 * Runs two reward clocks from start times stored in the preferences, and checks what is due when a
 * clock is set up and when its countdown text is asked for. A clock needs a clock fix to make
 * progress, and becomes claimable once more than its period has passed since the stored start.
 * Completing it tells the registered listener, which for energy credits the refills and, unless
 * the energy is then full, claims the reward to start a new period. Free coins wait for a call to
 * rewardClaimed.
 */
#include "player/clocks/timer_rewards_engine.h"

#include "engine/app.h"
#include "platform/text.h"
#include "player/wallet/economy_manager.h"

namespace tallowby {
namespace {

constexpr std::string_view ENTRY_FOR_STORING_SERVER_TIME = "REWARD_TIME_SERVER_";
constexpr std::array<std::string_view, 2> REWARD_CURRENCY{"supplies", "freecoins"};

/// The year 10000. Within it, sums of times cannot overflow.
constexpr std::int64_t kLatestStart = 253'402'300'800'000;

GlobalTimer& globalTimer() {
    return GlobalTimer::getGlobalTimerInst();
}

bool hasClockFix() {
    return globalTimer().getCurrentGlobalTimeStatus() == GlobalTimer::STATUS_READY;
}

/// A start that is no time counts as none, so the clock begins again.
std::optional<std::int64_t> storedStart(int index) {
    const auto start = parseInt64(prefs().getString(TimerRewardsEngine::startKey(index)));
    return start && *start >= -kLatestStart && *start <= kLatestStart ? start : std::nullopt;
}

}  // namespace

class TimerRewardsEngine::TimerListner : public GlobalTimerListener {
public:
    explicit TimerListner(int index) : index_(index) {}

    void timerAvailable() override { instance().localInitRewardTimer(index_); }
    void timerError() override {
        // A reward that can already be claimed stays so when the network fails.
        if (!instance().isRewardAvaiable(index_)) instance().clocks_.at(index_).status = STATUS_ERROR;
    }

private:
    int index_;
};

std::string TimerRewardsEngine::startKey(int index) {
    return fmt::format("{}{}", ENTRY_FOR_STORING_SERVER_TIME, REWARD_CURRENCY.at(index));
}

std::string TimerRewardsEngine::claimedKey(int index) {
    return fmt::format("isFirstTimeClaimed{}", index);
}

TimerRewardsEngine::TimerRewardsEngine(Node& node) : Behaviour(node) {
    // After a full restart the player may be another.
    RewardManager::instance().isTimerisOver = false;
}

void TimerRewardsEngine::ReInit() {
    setTimerRewardListener(this);
    initRewardTimer(ENERGY);
}

void TimerRewardsEngine::SetStatus() {
    logDebug("Status Change");
    // Leaves the claimable state, in which localInitRewardTimer would return at once and the
    // restart would do nothing.
    clocks_[COINS].status = STATUS_PROGRESS;
}

void TimerRewardsEngine::initRewardTimer(int index) {
    loadClaimFlag(ENERGY);
    loadClaimFlag(COINS);
    if (hasClockFix()) return localInitRewardTimer(index);

    if (!isRewardAvaiable(index)) clocks_.at(index).status = STATUS_LOADING;
    // The listener goes in first, because prepareTimer calls it before returning. It replaces the
    // one set for an earlier clock.
    globalTimer().setTimerListener(std::make_shared<TimerListner>(index));
    globalTimer().prepareTimer();
}

/// Only a claim, or the backend's copy of one, writes the flag; so one that is damaged stands for a
/// claim, and the first free coins are never paid twice.
void TimerRewardsEngine::loadClaimFlag(int index) {
    const std::string key = claimedKey(index);
    const std::string text = lowerCase(trim(prefs().getString(key)));
    if (prefs().wasDamaged(key) || (prefs().has(key) && text != "true" && text != "false" && !text.empty())) {
        if (!std::exchange(clocks_[index].isFirstTimeClaimed, true))
            logWarning("The claim mark {} is damaged, and counts as a claim", key);
        return;
    }
    if (prefs().has(key)) clocks_[index].isFirstTimeClaimed = text == "true";
}

void TimerRewardsEngine::localInitRewardTimer(int index) {
    if (isRewardAvaiable(index)) return;
    if (!storedStart(index))
        prefs().setString(startKey(index), std::to_string(globalTimer().getCurrentGlobalTime()));

    RewardClock& clock = clocks_.at(index);
    // Moves the start to the scale on which remainingMillis counts. An energy clock stored four
    // minutes ago gets now minus 240,000; with a period of 15 minutes, 660,000 ms remain and the
    // text is "11:00".
    clock.rewardStartTimer = RewardManager::getSystemCurrentMillis() - elapsedMillis(index).value_or(0);
    clock.status = STATUS_PROGRESS;
    if (localCheck(index)) complete(index, getTimeDifference(index));
}

std::int64_t TimerRewardsEngine::getCurrecyTime(int index) const {
    if (index == ENERGY) return RewardManager::instance().SUPPLIES_TIME();
    return IsFirstTimeClaimed(index) ? RewardManager::COINS_TIME : RewardManager::FIRST_COINS_TIME;
}

std::optional<std::int64_t> TimerRewardsEngine::elapsedMillis(int index) const {
    const auto start = storedStart(index);
    if (!start || !hasClockFix()) return std::nullopt;
    return globalTimer().getCurrentGlobalTime() - *start;
}

bool TimerRewardsEngine::localCheck(int currIndex) const {
    // An empty optional compares less than a number, so without a fix or a start the period does
    // not count as over. The comparison is strict: the first free coins, with a period of 0, still
    // need 1 ms to pass.
    return elapsedMillis(currIndex) > getCurrecyTime(currIndex);
}

std::int64_t TimerRewardsEngine::getTimeDifference(int currIndex) const {
    // With nothing to measure, one whole period is assumed, which comes to one refill.
    return elapsedMillis(currIndex).value_or(getCurrecyTime(currIndex));
}

void TimerRewardsEngine::complete(int index, std::int64_t timeDifference) {
    clocks_.at(index).status = STATUS_AVAIABLE_TO_CLAIM;
    if (getListener()) getListener()->timerCompleted(index, timeDifference);
}

void TimerRewardsEngine::timerCompleted(int currencyIndex, std::int64_t timeDifference) {
    if (currencyIndex != ENERGY) return;
    const std::int64_t period = getCurrecyTime(ENERGY);
    // Whole periods only: 2,000,000 ms at 900,000 ms each gives 2 refills. A start that lies in
    // the future gives a negative difference, and so no refill.
    const std::int64_t refills = std::max<std::int64_t>(timeDifference / period, 0);
    logDebug("Energy refills: {} in {} ms at {} ms each", refills, timeDifference, period);

    EconomyManager& wallet = EconomyManager::instance();
    if (prefs().getInt(kServerEnergyStore) == 1) {
        wallet.SaveEnergy();
        prefs().setInt(kServerEnergyStore, 0);
    } else {
        wallet.AddEnergy(saturatingAdd(0, refills * RewardManager::SUPPLIES_REWARD));
    }
    if (!wallet.IsEnergyFull()) rewardClaimed(ENERGY);
}

void TimerRewardsEngine::rewardClaimed(int currID) {
    RewardClock& clock = clocks_.at(currID);
    // The flag is set before the restart, because it changes the coins' period from 0 to three
    // hours.
    if (!std::exchange(clock.isFirstTimeClaimed, true)) prefs().setString(claimedKey(currID), "True");
    prefs().remove(startKey(currID));
    // The claimable state must go too, or localInitRewardTimer would return before storing a new
    // start.
    clock.status = STATUS_LOADING;
    initRewardTimer(currID);
}

std::string TimerRewardsEngine::getCurrentTimeText(int currencyIndex) {
    if (!GlobalTimer::IsInit()) return "Fetching";
    // This may finish a new attempt right here, so the status is read after it.
    globalTimer().tryToRevive();

    const Status status = getStatus(currencyIndex);
    if (status == STATUS_AVAIABLE_TO_CLAIM) return availableText(currencyIndex);
    if (status == STATUS_ERROR) return "Check Network.";
    if (status == STATUS_LOADING) return "Fetching";

    // Energy can be credited and restarted inside this call, and the text below then counts the
    // new period. Coins that complete here still show the countdown once; the next call finds them
    // claimable and sets isTimerisOver.
    if (getListener() && localCheck(currencyIndex)) complete(currencyIndex, getTimeDifference(currencyIndex));
    if (currencyIndex == ENERGY && RewardManager::IsEnergyFull()) return "Full";
    if (currencyIndex == COINS) RewardManager::instance().isTimerisOver = false;
    return durationText(remainingMillis(currencyIndex), getCurrecyTime(currencyIndex));
}

std::string TimerRewardsEngine::availableText(int index) {
    if (index == COINS) {
        RewardManager::instance().isTimerisOver = true;
        return "CollectNow";
    }
    if (RewardManager::IsEnergyFull()) return "Full";
    // Completes again, because the earlier completion may have had no listener, as before ReInit,
    // or met a full wallet.
    complete(ENERGY, getTimeDifference(ENERGY));
    return "00:00";
}

std::int64_t TimerRewardsEngine::remainingMillis(int index) const {
    return clocks_.at(index).rewardStartTimer + getCurrecyTime(index) -
           RewardManager::getSystemCurrentMillis();
}

std::int64_t TimerRewardsEngine::RemaingTime(int currencyIndex) const {
    return remainingMillis(currencyIndex) / MILLIES_IN_SEC;
}

std::int64_t TimerRewardsEngine::ReimingEnergyTime() const {
    const EconomyManager& wallet = EconomyManager::instance();
    // The running refill is left out, as RemaingTime covers it. With energy 2 of 5, a 15-minute
    // period and 600 s left, 2 later refills take 30 minutes, which makes 1,800 + 600 = 2,400 s.
    const std::int64_t laterRefills = std::int64_t{wallet.maxEnergy()} - wallet.energy() - 1;
    const std::int64_t laterMinutes =
        saturatingAdd(0, laterRefills * RewardManager::instance().SupplieTimeInMinute());
    return laterMinutes * 60 + RemaingTime(ENERGY);
}

void TimerEnergy::SheduleAtTime(int index, std::int64_t delay) {
    // The delay comes in milliseconds but is cut to whole seconds, so 2,500 waits 2. The callback
    // holds just the index, and no pointer to this object.
    after(static_cast<double>(delay / MILLIES_IN_SEC), [index] { TimeSchedule(index); });
}

void TimerEnergy::TimeSchedule(int index) {
    TimerRewardsEngine& engine = TimerRewardsEngine::instance();
    // Passing exactly one period makes this one refill. A clock that is already claimable is not
    // completed a second time.
    if (!engine.isRewardAvaiable(index)) engine.complete(index, engine.getCurrecyTime(index));
}

}  // namespace tallowby

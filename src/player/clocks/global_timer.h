#pragma once

#include <cstdint>
#include <memory>

namespace tallowby {

class GlobalTimerListener {
public:
    virtual ~GlobalTimerListener() = default;

    virtual void timerAvailable() = 0;
    virtual void timerError() = 0;
};

/// The clock fix that the reward clocks wait for. A pause drops it, so that they stand still until
/// the server has told the time again.
class GlobalTimer {
public:
    enum Status { STATUS_NETWORK_ERROR, STATUS_LOADING, STATUS_READY };

    static GlobalTimer& getGlobalTimerInst();
    static bool IsInit() { return getGlobalTimerInst().isInit_; }
    /// Drops the fix.
    static void SetInit();

    Status getCurrentGlobalTimeStatus() const { return loadStatus_; }
    std::int64_t getCurrentGlobalTime() const;
    void setTimerListener(std::shared_ptr<GlobalTimerListener> listener) {
        timerListener_ = std::move(listener);
    }

    /// Takes a fix, and tells the listener before it returns.
    void prepareTimer();
    /// Takes another when the last one failed more than five seconds ago.
    void tryToRevive();

private:
    void ThreadStart();
    void setServerTimeByVexmoor();

    std::shared_ptr<GlobalTimerListener> timerListener_;
    Status loadStatus_ = STATUS_LOADING;
    bool isInit_ = false;
    std::int64_t serverTime_ = 0;
    std::int64_t localTime_ = 0;
    std::int64_t reviveTime_ = 0;
};

}  // namespace tallowby

#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tallowby {

/// A few threads that share the pieces of one job with their caller, and sleep between jobs.
class WorkerPool {
public:
    using Piece = std::function<void(std::size_t index)>;

    WorkerPool();

    /// Returns when every piece is done. A piece must not throw.
    void run(std::size_t count, const Piece& piece);

private:
    void serve(const std::stop_token& stop);
    void takePieces();

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable left_;
    /// Null between jobs.
    const Piece* piece_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    int working_ = 0;
    /// Last, so that the threads are joined before the rest goes.
    std::vector<std::jthread> threads_;
};

}  // namespace tallowby

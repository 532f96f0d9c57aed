/*
 * Runs a job's numbered pieces on the caller and up to three threads, each taking the next index
 * from a shared atomic counter.
 */
#include "engine/draw/worker_pool.h"

#include <algorithm>

namespace tallowby {
namespace {

constexpr unsigned kMostThreads = 4;

}  // namespace

WorkerPool::WorkerPool() {
    const unsigned wanted = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    // The caller works too, so four wanted threads start three here, and one starts none.
    while (threads_.size() + 1 < wanted)
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void WorkerPool::run(std::size_t count, const Piece& piece) {
    std::unique_lock lock(mutex_);
    piece_ = &piece;
    count_ = count;
    next_ = 0;
    lock.unlock();
    if (count > 1) posted_.notify_all();
    takePieces();
    lock.lock();
    // The counter can run out while workers still use *piece_, so wait for them before it is
    // cleared.
    left_.wait(lock, [this] { return working_ == 0; });
    piece_ = nullptr;
}

void WorkerPool::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return piece_ && next_ < count_; })) {
        ++working_;
        lock.unlock();
        takePieces();
        lock.lock();
        if (--working_ == 0) left_.notify_one();
    }
}

void WorkerPool::takePieces() {
    for (std::size_t index = next_++; index < count_; index = next_++) (*piece_)(index);
}

}  // namespace tallowby

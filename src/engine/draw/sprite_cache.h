#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/draw/compositor.h"
#include "engine/draw/shared_formats.h"
#include "engine/draw/worker_pool.h"

namespace tallowby {

/// Keeps rasters, which are dear to make, and lets the stalest go when they outgrow their budget.
/// Those that a frame lacks are made together, on several cores, so that a new screen opens at once.
class SpriteCache {
public:
    struct Order {
        std::function<Bitmap()> rasterise;
        /// Text shares its fonts, and so is all made by one thread.
        bool anyThread = true;
    };

    explicit SpriteCache(Compositor& compositor);

    const Sprite* find(std::uint64_t key);
    /// The sprite stays empty until fulfilOrders(), and for good when rasterising fails.
    const Sprite& order(std::uint64_t key, Order order);
    void fulfilOrders();
    /// The budget is counted in screenfuls, so that it suits any window.
    void endFrame(Vec2 screenPixels);

private:
    struct Entry {
        Sprite sprite;
        std::uint64_t lastUsed = 0;
    };
    struct Work {
        Order order;
        Sprite* sprite;
        Bitmap bitmap{};
        std::exception_ptr error{};

        void run();
    };

    void keep(const Work& work);

    Compositor& compositor_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Work> orders_;
    std::uint64_t frame_ = 1;
    double pixelsHeld_ = 0;
    /// Before the workers, which are then joined before it goes.
    SharedFormats formats_;
    WorkerPool workers_;
};

}  // namespace tallowby

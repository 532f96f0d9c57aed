/*
 * Holds rasters by key, makes the missing ones in a batch and drops the stalest. Within a frame,
 * find() comes first, order() reserves an empty sprite for what it lacks, fulfilOrders()
 * rasterises on the workers and uploads on the calling thread, and endFrame() counts the frame and
 * sweeps.
 */
#include "engine/draw/sprite_cache.h"

#include <malloc.h>

#include "engine/app.h"

namespace tallowby {
namespace {

constexpr double kBudgetScreenfuls = 10;
/// Evicting well below the budget keeps a ticking clock from causing a sweep every frame.
constexpr double kShareKept = 0.8;
constexpr int kLargeAllocationBytes = 256 << 10;

double pixelsOf(const Sprite& sprite) {
    return static_cast<double>(sprite.area.size.x) * sprite.area.size.y;
}

}  // namespace

SpriteCache::SpriteCache(Compositor& compositor) : compositor_(compositor) {
    // Left to adapt, glibc keeps freed bitmaps in each worker's own heap: 40 MB of them, measured.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocationBytes);
}

// The stamp spares the sprite from this frame's sweep. An order that failed is found too, still
// empty, and so is not tried again each frame.
const Sprite* SpriteCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.sprite;
}

// Meant for keys that find() lacks, since keep() only ever adds to the pixels held. The map never
// moves its entries, so the pointer to the sprite survives later orders.
const Sprite& SpriteCache::order(std::uint64_t key, Order order) {
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    orders_.push_back({std::move(order), &entry.sprite});
    return entry.sprite;
}

void SpriteCache::Work::run() {
    // The error waits in the order until keep() rethrows it on the calling thread.
    try {
        bitmap = order.rasterise();
    } catch (const std::exception&) {
        error = std::current_exception();
    }
}

void SpriteCache::fulfilOrders() {
    if (orders_.empty()) return;
    // Of five orders with two of text, the text moves to the end and four pieces run: piece 0
    // makes both texts in turn, and pieces 1 to 3 one picture each.
    const auto bound = std::stable_partition(orders_.begin(), orders_.end(),
                                             [](const Work& work) { return work.order.anyThread; });
    // The first piece is all the text, and each later one a picture or a box.
    workers_.run(1 + (bound - orders_.begin()), [&](std::size_t piece) {
        if (piece > 0) return orders_[piece - 1].run();
        std::for_each(bound, orders_.end(), std::mem_fn(&Work::run));
    });
    for (const Work& work : std::exchange(orders_, {})) app().attempt([&] { keep(work); });
}

void SpriteCache::keep(const Work& work) {
    if (work.error) std::rethrow_exception(work.error);
    const Bitmap& bitmap = work.bitmap;
    if (bitmap.pixels.empty()) return;
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    *work.sprite = {compositor_.upload(bitmap),
                    {point(bitmap.left, bitmap.top), point(bitmap.width, bitmap.height)},
                    bitmap.isOpaque()};
    pixelsHeld_ += pixelsOf(*work.sprite);
}

void SpriteCache::endFrame(Vec2 screenPixels) {
    const std::uint64_t drawn = frame_++;
    const double budget = kBudgetScreenfuls * screenPixels.x * screenPixels.y;
    if (pixelsHeld_ <= budget) return;

    std::vector<std::pair<std::uint64_t, std::uint64_t>> stale;
    for (const auto& [key, entry] : entries_) {
        // What this frame drew is never dropped, even if that leaves the cache over its budget.
        if (entry.lastUsed != drawn) stale.emplace_back(entry.lastUsed, key);
    }
    std::sort(stale.begin(), stale.end());
    for (const auto& [lastUsed, key] : stale) {
        // With a screen of a million pixels, a sweep starts above ten million and stops at eight.
        if (pixelsHeld_ <= budget * kShareKept) break;
        pixelsHeld_ -= pixelsOf(entries_[key].sprite);
        entries_.erase(key);
    }
}

}  // namespace tallowby

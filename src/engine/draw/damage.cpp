/*
 * Keeps one running digest per screen tile and reports the tiles whose digest differs from the
 * previous frame's. After resize, a frame is a series of note calls in drawing order followed by
 * finish, which compares, merges neighbouring tiles into rectangles and starts the next frame. A
 * digest passed to note has to vary with whatever alters the drawn pixels, since nothing else
 * reveals a change.
 */
#include "engine/draw/damage.h"

#include <limits>

namespace tallowby {
namespace {

/// What a convex outline covers of the rows from `top` to `bottom`, with a margin for the filter.
PixelRect sliceOf(const std::array<Vec2, 4>& corners, int top, int bottom) {
    constexpr float kMargin = 3;
    const float low = static_cast<float>(top) - kMargin, high = static_cast<float>(bottom) + kMargin;
    float left = std::numeric_limits<float>::max(), right = -left;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // A level edge is skipped because its neighbours supply both its ends, and the division
        // below would be by zero.
        if (a.y == b.y || std::max(a.y, b.y) < low || std::min(a.y, b.y) > high) continue;
        // Clamping cuts the edge to the widened rows. For rows 16 to 32, an edge from 0, 0 to 100,
        // 100 is cut at y 13 and 35 and contributes x 13 and 35.
        for (const float y : {std::clamp(a.y, low, high), std::clamp(b.y, low, high)}) {
            const float x = mix(a.x, b.x, (y - a.y) / (b.y - a.y));
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // No edge came near these rows, so the starting values still stand the wrong way round.
    if (left > right) return {};
    return {PixelRect::nearest(left - kMargin), top, PixelRect::nearest(right - left + 2 * kMargin),
            bottom - top};
}

}  // namespace

void Damage::resize(int width, int height) {
    screen_ = {0, 0, width, height};
    // Rounded up, so a partial tile at the edge counts: a width of 100 needs 7 columns.
    columns_ = (width + kTile - 1) / kTile;
    current_.assign(static_cast<std::size_t>(columns_) * ((height + kTile - 1) / kTile), 0);
    // An untouched tile holds 0, so 1 makes even tiles that nothing is drawn over differ in the
    // first frame.
    previous_.assign(current_.size(), 1);
}

// The bounds must already be cut to the screen, as they index the tiles directly.
void Damage::note(PixelRect bounds, std::uint64_t digest) {
    if (bounds.empty()) return;
    const auto mark = static_cast<std::uint32_t>(digest >> 32);
    const int first = bounds.x / kTile, last = (bounds.x + bounds.width - 1) / kTile;
    for (int row = bounds.y / kTile; row * kTile < bounds.y + bounds.height; ++row) {
        std::uint32_t* tiles = &current_[static_cast<std::size_t>(row) * columns_];
        // Multiplying before adding makes the order count, so two blits that swap places change
        // the tile.
        for (int column = first; column <= last; ++column) tiles[column] = tiles[column] * 0x01000193 + mark;
    }
}

void Damage::note(PixelRect bounds, const std::array<Vec2, 4>& corners, std::uint64_t digest) {
    if (bounds.empty()) return;
    for (int top = bounds.y / kTile * kTile; top < bounds.y + bounds.height; top += kTile) {
        // The slice's margins may reach past the bounds, so it is cut back to them.
        note(sliceOf(corners, top, top + kTile).within(bounds), digest);
    }
}

const std::vector<PixelRect>& Damage::finish() {
    changed_.clear();
    for (int row = 0; row * kTile < screen_.height; ++row) {
        const auto differs = [&](int column) {
            return column < columns_ &&
                   current_[row * columns_ + column] != previous_[row * columns_ + column];
        };
        // The tile at end is known not to differ, so the next run starts after it. If only tiles 2
        // and 3 differ, the row yields one run at x 32, 32 wide.
        for (int start = 0, end = 0; start < columns_; start = ++end) {
            while (differs(end)) ++end;
            if (end > start)
                addRun(PixelRect{start * kTile, row * kTile, (end - start) * kTile, kTile}.within(screen_));
        }
    }
    // This frame becomes the one to compare with, and the older buffer is zeroed for reuse.
    current_.swap(previous_);
    std::fill(current_.begin(), current_.end(), 0);
    return changed_;
}

// Extends a rectangle that ends right above this run and has the same columns. This relies on
// finish going from top to bottom, and searching from the back meets the latest rows first.
void Damage::addRun(PixelRect run) {
    const auto above = std::find_if(changed_.rbegin(), changed_.rend(), [run](PixelRect other) {
        return other.x == run.x && other.width == run.width && other.y + other.height == run.y;
    });
    if (above == changed_.rend()) return changed_.push_back(run);
    above->height += run.height;
}

}  // namespace tallowby

#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/worker_pool.h"

namespace tallowby {

/// The software renderer: draws into memory, where there is no graphics card or no window. It
/// keeps the last frame, and draws again only where that differs, in bands shared among a few cores.
///
/// SDL has one too, and it was tried: it took 6.7 ms over the main menu and 10 ms under a popup's
/// shade, fifty to eighty times the cost of copying the screen.
class SoftCompositor final : public Compositor {
public:
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    /// From one row to the next. The gap takes what the inner loops touch past a row's end, which
    /// would otherwise be another thread's pixels.
    int stride() const;
    /// Rows of 0x..RRGGBB, top first.
    const std::uint32_t* pixels() const { return pixels_.data(); }

    std::unique_ptr<Texture> upload(const Bitmap& bitmap) override;
    void draw(std::span<const Blit> blits) override;

private:
    void redraw(std::span<const Blit> blits, PixelRect region);
    void fill(const Blit& blit, PixelRect target);
    void copy(const Blit& blit, PixelRect target);
    void warp(const Blit& blit, PixelRect target);
    std::uint32_t* at(int x, int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride() + x; }

    int width_ = 0;
    int height_ = 0;
    std::uint64_t uploads_ = 0;
    std::vector<std::uint32_t> pixels_;
    /// Of each of this frame's blits.
    std::vector<PixelRect> bounds_;
    Damage damage_;
    WorkerPool workers_;
};

}  // namespace tallowby

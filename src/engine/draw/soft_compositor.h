#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/compositor.h"

namespace tallowby {

/// The software renderer: draws into memory, where there is no graphics card or no window.
///
/// SDL has one too, and it was tried: it took 6.7 ms over the main menu and 10 ms under a popup's
/// shade, and made turning limbs jitter by snapping them to whole pixels.
class SoftCompositor final : public Compositor {
public:
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Rows of 0x..RRGGBB, top first.
    const std::uint32_t* pixels() const { return pixels_.data(); }

    std::unique_ptr<Texture> upload(const Bitmap& bitmap) override;
    void draw(std::span<const Blit> blits) override;

private:
    void fill(const Blit& blit, PixelRect clip);
    void copy(const Blit& blit, PixelRect clip);
    void warp(const Blit& blit, PixelRect clip);
    void layRow(const Blit& blit, int x, int y, const std::uint32_t* source, int count);
    std::uint32_t* at(int x, int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint32_t> sampled_;
    std::vector<std::uint32_t> tinted_;
};

}  // namespace tallowby

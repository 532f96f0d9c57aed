/*
 * Turns a picture into a bitmap for a given pixel size, from a packaged SVG or a downloaded PNG or
 * JPEG. rasterisePicture chooses the path by whether the source holds encoded bytes; both paths
 * ask frame which region to show and how large, and the result is centred in the requested box.
 * isUsablePhoto vets downloads, checking the size declared in the header before SDL_image decodes
 * anything.
 */
#include "engine/draw/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/draw/svg_raster.h"
#include "platform/assets.h"

namespace tallowby {
namespace {

constexpr std::size_t kLargestPhotoFile = 2 << 20;
constexpr std::uint32_t kLargestPhotoSide = 2048;

SDL_RWops* streamOf(std::string_view bytes) {
    // The stream reads the bytes in place, so they must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::string hexOf(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

/// In one pass, so that a colour swapped in is never swapped again.
void swapColors(std::string& svg, const std::vector<Picture::ColorSwap>& swaps) {
    if (swaps.empty()) return;
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        for (const auto& swap : swaps) {
            const std::string from = hexOf(swap.from);
            if (svg.compare(at, from.size(), from) != 0) continue;
            svg.replace(at, from.size(), hexOf(swap.to));
            // If two swaps have the same from colour, the first one wins.
            break;
        }
    }
}

/// Which region of a picture is shown, and at what size.
struct Framing {
    Rect region;
    int width;
    int height;
};

// For a 100 by 50 picture in a 200 by 200 box the scales are 2 and 4. Cover takes the larger and
// shows the middle 50 by 50 in the full box; Contain takes the smaller and shows everything at 200
// by 100.
Framing frame(Rect picture, int width, int height, Fit fit) {
    if (fit == Fit::Stretch) return {picture, width, height};
    const Vec2 box{static_cast<float>(width), static_cast<float>(height)};
    const float byWidth = box.x / picture.size.x, byHeight = box.y / picture.size.y;
    if (fit == Fit::Cover) {
        const Vec2 shown = box / std::max(byWidth, byHeight);
        return {{picture.centre() - shown * 0.5f, shown}, width, height};
    }
    const Vec2 size = picture.size * std::min(byWidth, byHeight);
    // A very thin picture could round to nothing: 1000 by 2 in a box of 100 by 100 would be 0.2
    // high, and becomes 1.
    return {picture, std::max(1, static_cast<int>(std::lround(size.x))),
            std::max(1, static_cast<int>(std::lround(size.y)))};
}

Bitmap rasteriseArt(const Assets& assets, const Picture::Source& source, int width, int height, Fit fit) {
    std::string svg = assets.read("art/" + source.name + ".svg");
    swapColors(svg, source.swaps);
    const Framing framing = frame(viewBoxOf(svg), width, height, fit);
    return rasteriseSvg(svg, framing.region, framing.width, framing.height);
}

SDL_Surface* surfaceOn(Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels: the bitmap must outlive it, and freeing the surface
    // leaves them alone.
    return SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
}

/// A photo stands where an avatar does, in frames cut for the avatars' corners.
Bitmap withRoundCorners(Bitmap photo) {
    constexpr float kRadiusShare = 0.16f;
    const Vec2 half{photo.width / 2.f, photo.height / 2.f};
    const float radius = 2 * kRadiusShare * std::min(half.x, half.y);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            // How far the pixel's centre lies past the corner circle's centre on each axis, or 0
            // before it. In a photo 100 pixels square the radius is 16, and x 0 gives 15.5.
            const Vec2 intoCorner{std::max(0.f, std::abs(x + 0.5f - half.x) - half.x + radius),
                                  std::max(0.f, std::abs(y + 0.5f - half.y) - half.y + radius)};
            // Alpha falls from full to none over one pixel around the radius. With radius 16, a
            // length of 15.5 keeps it all, so straight edges stay whole, while the outermost
            // corner pixel, at about 21.9, vanishes.
            photo.at(x, y).a *= std::clamp(radius + 0.5f - intoCorner.length(), 0.f, 1.f);
        }
    }
    return photo;
}

Bitmap rasterisePhoto(std::string_view encoded, int width, int height, Fit fit) {
    Bitmap photo = Bitmap::take(IMG_Load_RW(streamOf(encoded), 1));
    if (photo.pixels.empty()) throw std::runtime_error("a downloaded picture does not decode");
    const auto [region, fittedWidth, fittedHeight] =
        frame({{}, {static_cast<float>(photo.width), static_cast<float>(photo.height)}}, width, height, fit);
    // Cover can leave less than a pixel: a 1 by 100 photo in a 100 by 1 box shows a strip 0.01
    // high, which is widened to 1.
    const SDL_Rect part{static_cast<int>(region.origin.x), static_cast<int>(region.origin.y),
                        std::max(1, static_cast<int>(region.size.x)),
                        std::max(1, static_cast<int>(region.size.y))};
    Bitmap result(fittedWidth, fittedHeight);
    SDL_Surface* from = surfaceOn(photo);
    SDL_Surface* to = surfaceOn(result);
    SDL_SoftStretchLinear(from, &part, to, nullptr);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    // Rounded after scaling, so that the soft edge is one pixel wide in the result.
    return withRoundCorners(std::move(result));
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // substr throws when it starts past the end, hence the min; a truncated file yields fewer
    // bytes, or 0.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        // A plain char may be negative, and its sign bits would overwrite the bytes already read.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// Read from the header, because a tiny file can claim a picture that fills the memory. 0 if unknown.
std::uint32_t declaredLongerSide(std::string_view file) {
    // A PNG's width and height follow its 8-byte signature and the length and type of its first
    // chunk.
    if (file.starts_with("\x89PNG")) return std::max(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    if (!file.starts_with("\xff\xd8")) return 0;
    // A JPEG segment's length counts itself but not its two-byte marker, hence the 2: a segment at
    // 2 with length 16 puts the next at 20. Even a length of 0 moves on, so the loop ends.
    for (std::size_t at = 2; at < file.size(); at += 2 + bigEndian(file, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(file, at, 2);
        const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
        // The marker, the length and one byte of precision come before the height and width.
        if (startsFrame) return std::max(bigEndian(file, at + 5, 2), bigEndian(file, at + 7, 2));
    }
    return 0;
}

}  // namespace

Bitmap rasterisePicture(const Assets& assets, const Picture& picture, int width, int height, Fit fit) {
    const Picture::Source& source = picture.source();
    Bitmap bitmap = source.encoded.empty() ? rasteriseArt(assets, source, width, height, fit)
                                           : rasterisePhoto(source.encoded, width, height, fit);
    // A bitmap 200 by 100 in a box 200 by 200 gets a top of 50; Cover and Stretch fill the box and
    // get 0.
    bitmap.left = (width - bitmap.width) / 2;
    bitmap.top = (height - bitmap.height) / 2;
    return bitmap;
}

bool isUsablePhoto(std::string_view encoded) {
    const std::uint32_t side = declaredLongerSide(encoded);
    if (encoded.size() > kLargestPhotoFile || side == 0 || side > kLargestPhotoSide) return false;
    // The decoded pixels are dropped; rasterisePhoto decodes the file again when it is drawn.
    return !Bitmap::take(IMG_Load_RW(streamOf(encoded), 1)).pixels.empty();
}

}  // namespace tallowby

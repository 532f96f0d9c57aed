#include "engine/draw/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "platform/assets.h"

namespace tallowby {
namespace {

constexpr std::size_t kLargestPhotoFile = 2 << 20;
constexpr std::uint32_t kLargestPhotoSide = 2048;

SDL_RWops* streamOf(std::string_view bytes) {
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
            break;
        }
    }
}

Vec2 viewBoxSize(const std::string& svg) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const std::size_t at = svg.find(kAttribute);
    Vec2 origin, size;
    if (at != std::string::npos) {
        std::istringstream(svg.substr(at + kAttribute.size(), 80)) >> origin.x >> origin.y >> size.x >>
            size.y;
    }
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("an SVG has no viewBox");
    return size;
}

Vec2 fittedSize(Vec2 natural, Vec2 box, Fit fit) {
    const float byWidth = box.x / natural.x, byHeight = box.y / natural.y;
    const Vec2 exact =
        natural * (fit == Fit::Contain ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight));
    return {std::max(1.f, std::round(exact.x)), std::max(1.f, std::round(exact.y))};
}

Bitmap resized(Bitmap source, int width, int height) {
    if (source.pixels.empty()) throw std::runtime_error("a picture does not decode");
    Bitmap result(width, height);
    const auto surfaceOf = [](Bitmap& bitmap) {
        return SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                  bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    };
    SDL_Surface* from = surfaceOf(source);
    SDL_Surface* to = surfaceOf(result);
    SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return result;
}

Bitmap rasteriseSvg(const Assets& assets, const Picture::Source& source, Vec2 box, Fit fit) {
    std::string svg = assets.read("art/" + source.name + ".svg");
    swapColors(svg, source.swaps);
    // A cover is made a little large, so that its soft last row and column fall outside the crop.
    const Vec2 size = fittedSize(viewBoxSize(svg), fit == Fit::Cover ? box + Vec2{4, 4} : box, fit);
    SDL_RWops* stream = streamOf(svg);
    Bitmap bitmap =
        Bitmap::take(IMG_LoadSizedSVG_RW(stream, static_cast<int>(size.x), static_cast<int>(size.y)));
    SDL_RWclose(stream);
    return bitmap;
}

/// A photo stands where an avatar does, in frames cut for the avatars' corners.
Bitmap withRoundCorners(Bitmap photo) {
    constexpr float kRadiusShare = 0.16f;
    const Vec2 half{photo.width / 2.f, photo.height / 2.f};
    const float radius = 2 * kRadiusShare * std::min(half.x, half.y);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const Vec2 intoCorner{std::max(0.f, std::abs(x + 0.5f - half.x) - half.x + radius),
                                  std::max(0.f, std::abs(y + 0.5f - half.y) - half.y + radius)};
            photo.at(x, y).a *= std::clamp(radius + 0.5f - intoCorner.length(), 0.f, 1.f);
        }
    }
    return photo;
}

Bitmap rasterisePhoto(std::string_view encoded, Vec2 box, Fit fit) {
    Bitmap photo = Bitmap::take(IMG_Load_RW(streamOf(encoded), 1));
    if (photo.pixels.empty()) return photo;
    const Vec2 size =
        fittedSize({static_cast<float>(photo.width), static_cast<float>(photo.height)}, box, fit);
    return withRoundCorners(resized(std::move(photo), static_cast<int>(size.x), static_cast<int>(size.y)));
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// Read from the header, because a tiny file can claim a picture that fills the memory. 0 if unknown.
std::uint32_t declaredLongerSide(std::string_view file) {
    if (file.starts_with("\x89PNG")) return std::max(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    if (!file.starts_with("\xff\xd8")) return 0;
    for (std::size_t at = 2; at < file.size(); at += 2 + bigEndian(file, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(file, at, 2);
        const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
        if (startsFrame) return std::max(bigEndian(file, at + 5, 2), bigEndian(file, at + 7, 2));
    }
    return 0;
}

}  // namespace

Bitmap rasterisePicture(const Assets& assets, const Picture& picture, int width, int height, Fit fit) {
    const Picture::Source& source = picture.source();
    const Vec2 box{static_cast<float>(width), static_cast<float>(height)};
    Bitmap bitmap = source.encoded.empty() ? rasteriseSvg(assets, source, box, fit)
                                           : rasterisePhoto(source.encoded, box, fit);
    if (bitmap.pixels.empty()) throw std::runtime_error("the picture " + source.name + " does not decode");
    if (fit == Fit::Stretch) return resized(std::move(bitmap), width, height);

    bitmap.left = (width - bitmap.width) / 2;
    bitmap.top = (height - bitmap.height) / 2;
    if (fit == Fit::Contain) return bitmap;
    return bitmap.cropped(std::max(0, -bitmap.left), std::max(0, -bitmap.top), std::min(width, bitmap.width),
                          std::min(height, bitmap.height));
}

bool isUsablePhoto(std::string_view encoded) {
    const std::uint32_t side = declaredLongerSide(encoded);
    if (encoded.size() > kLargestPhotoFile || side == 0 || side > kLargestPhotoSide) return false;
    return !Bitmap::take(IMG_Load_RW(streamOf(encoded), 1)).pixels.empty();
}

}  // namespace tallowby

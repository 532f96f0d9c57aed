/*
 * Builds pictures as shared, immutable sources. The key is folded from the name, the encoded bytes
 * and then each swap in order, so the same swaps in another order make a different picture.
 */
#include "engine/draw/picture.h"

#include "engine/draw/key.h"
#include "engine/draw/picture_raster.h"

namespace tallowby {

Picture::Picture(Source source) {
    source.key = RasterKey::of(source.name, source.encoded);
    for (const ColorSwap& swap : source.swaps) source.key = RasterKey::of(source.key, swap.from, swap.to);
    source_ = std::make_shared<const Source>(std::move(source));
}

Picture Picture::art(std::string name, std::vector<ColorSwap> swaps) {
    return Picture(Source{std::move(name), std::move(swaps), {}});
}

Picture Picture::decode(std::string encoded) {
    // Decoding is tried here, so a damaged download becomes an empty picture instead of an
    // exception while drawing.
    if (!isUsablePhoto(encoded)) return {};
    return Picture(Source{"downloaded", {}, std::move(encoded)});
}

}  // namespace tallowby

/*
 * Walks the app's node trees into a flat list of blits, has the missing sprites made, and passes
 * the list to a compositor. During the walk each shown node draws itself through picture, box,
 * text and fill, which read the transform, opacity and clip that drawNode left in state_. A sprite
 * that the cache lacks is merely ordered at that point, so a blit's final part is known only after
 * drawFrame has had the orders fulfilled.
 */
#include "engine/draw/painter.h"

#include "engine/app.h"
#include "engine/draw/box_raster.h"
#include "engine/draw/key.h"
#include "engine/draw/picture_raster.h"
#include "engine/draw/sprite_cache.h"
#include "engine/text/shaping.h"
#include "engine/text/text_raster.h"

namespace tallowby {
namespace {

constexpr Color kBackground = rgb(0x0a1238);
constexpr float kNoLimit = 1e9f;

Color faded(Color color, float opacity) {
    color.a = static_cast<std::uint8_t>(std::lround(color.a * opacity));
    return color;
}

std::uint64_t keyOf(const VertexColors* colors) {
    std::uint64_t key = 0;
    if (colors) {
        for (const Color color : colors->points) key = RasterKey::of(key, color);
    }
    return key;
}

/// Until its sprite has been made, a blit's part only holds how far to the right it may reach.
void fitToSprite(Blit& blit) {
    if (!blit.sprite) return;
    const float reach = blit.part.size.x;
    // A sprite without a texture gets an empty part, so that drawFrame drops its blit.
    blit.part = blit.sprite->texture ? blit.sprite->area : Rect{};
    // The reach counts from the raster's left edge, not the area's: a reach of 30 and an area from
    // x 4, 50 wide, leave 26.
    blit.part.size.x = std::min(blit.part.size.x, reach - blit.part.origin.x);
}

/// The blits from the last one that covers the whole screen.
std::span<const Blit> inSight(const std::vector<Blit>& blits, Vec2 screen) {
    // The search must find a blit, because stepping back from the start of the list is invalid;
    // drawFrame puts a background over the whole screen first.
    const auto covering = std::find_if(blits.rbegin(), blits.rend(), [screen](const Blit& blit) {
        const Vec2 shown = blit.toScreen.bounds(blit.part).intersection(blit.clip).size;
        // Half a pixel of slack allows for rounding: 1919.6 counts as covering 1920.
        return shown.x + 0.5f > screen.x && shown.y + 0.5f > screen.y && blit.hidesWhatIsBeneath();
    });
    return {std::prev(covering.base()), blits.end()};
}

}  // namespace

struct Painter::Tools {
    explicit Tools(Compositor& target) : compositor(target), sprites(target) {}

    Compositor& compositor;
    Fonts fonts;
    SpriteCache sprites;
    std::vector<Blit> blits;
};

Painter::Painter(Compositor& compositor) : tools_(std::make_unique<Tools>(compositor)) {}

// Defaulted here, where Tools is complete, because unique_ptr needs the whole type to delete it.
Painter::~Painter() = default;

void Painter::drawFrame(App& app) {
    const App::Scope scope(app);
    const Canvas& canvas = app.canvas();
    const DrawState screen{.toPixels = canvas.toPixels(), .clip = {{}, canvas.pixels()}};
    // Keeps its value after the frame, so text measured between frames uses the last frame's
    // scale, or 1 before the first.
    scale_ = canvas.scale();
    std::vector<Blit>& blits = tools_->blits;
    // Drops the last frame's blits but keeps the vector's memory.
    blits.assign(1, {nullptr, screen.clip, {}, kBackground, screen.clip});
    drawNode(app.scenes().scene(), screen);
    drawNode(app.scenes().persistent(), screen);

    // These steps depend on their order. Fitting reads the textures and areas that this call
    // makes, and until it is fitted a sprite's blit has a part of zero height, which the erasing
    // below would take for empty.
    tools_->sprites.fulfilOrders();
    std::for_each(blits.begin(), blits.end(), fitToSprite);
    std::erase_if(
        blits, [](const Blit& blit) { return blit.part.empty() || blit.clip.empty() || blit.color.a == 0; });
    tools_->compositor.draw(inSight(blits, canvas.pixels()));
    tools_->sprites.endFrame(canvas.pixels());
}

// The state is passed by value, so a node's changes reach its descendants but not its siblings.
// Opacities multiply: 0.5 inside 0.5 draws at 0.25. A hidden node takes its whole subtree with it.
void Painter::drawNode(const Node& node, DrawState state) {
    if (!node.isShown() || node.opacity() == 0) return;
    state.toPixels = state.toPixels * node.toParent();
    state.opacity *= node.opacity();
    state.greyed |= node.isGreyed();
    // Needs the transform updated above. The clip is an upright box, so a turned node clips to its
    // bounds, and it applies to the node's own drawing as well.
    if (node.clipsChildren()) state.clip = state.clip.intersection(state.toPixels.bounds(node.localRect()));
    state_ = state;
    node.draw(*this);
    // Children get the local state rather than state_, so a setState call made in node.draw does
    // not leak into them.
    for (const Node* child : node.children()) drawNode(*child, state);
}

template <class MakeRasteriser>
void Painter::drawRaster(std::uint64_t key, Rect rect, const Finish& finish, bool anyThread,
                         MakeRasteriser makeRasteriser) {
    // An empty rect can overlap no clip, so it is exempt from the test; text passes such rects on,
    // while picture and box return before this.
    const bool outOfSight = !rect.empty() && state_.toPixels.bounds(rect).intersection(state_.clip).empty();
    if (outOfSight || finish.fill <= 0) return;
    const int width = std::max(0, PixelRect::nearest(rect.size.x * scale_));
    const int height = std::max(0, PixelRect::nearest(rect.size.y * scale_));
    // These are baked into the pixels. Tint, opacity, fill and haze go into the blit instead, so
    // one sprite serves through a fade.
    key = RasterKey::of(key, width, height, scale_, state_.greyed, keyOf(finish.vertexColors));

    const Sprite* sprite = tools_->sprites.find(key);
    if (!sprite) {
        // The job runs after the walk, when state_ has moved on, so it takes copies. The vertex
        // colours are copied as a pointer and must last until the job has run.
        const auto finished = [=, rasterise = makeRasteriser(), colors = finish.vertexColors,
                               greyed = state_.greyed] {
            Bitmap bitmap = rasterise(width, height);
            bitmap.trim();
            if (colors) bitmap.multiply(*colors);
            if (greyed) bitmap.grey();
            return bitmap;
        };
        sprite = &tools_->sprites.order(key, {finished, anyThread});
    }
    // A fill of 0.25 on a raster 200 wide shows its first 50 pixels.
    const float reach = finish.fill < 1 ? std::round(static_cast<float>(width) * finish.fill) : kNoLimit;
    // The raster already has its size on screen, so the canvas scale within toPixels is undone: at
    // scale 2, 100 units become 200 pixels, which are halved and doubled again.
    const Affine toScreen = state_.toPixels * Affine::from(rect.origin, 0, {1 / scale_, 1 / scale_});
    tools_->blits.push_back(
        {sprite, {{}, {reach, 0}}, toScreen, faded(finish.tint, state_.opacity), state_.clip, finish.hazy});
}

void Painter::picture(const Picture& picture, Rect rect, Fit fit, const Finish& finish) {
    if (!picture || rect.size.x * scale_ < 1 || rect.size.y * scale_ < 1) return;
    drawRaster(RasterKey::of(picture.key(), fit), rect, finish, true, [&] {
        // The copied picture shares ownership of its source, which therefore lives until the job
        // has run.
        return [&assets = platform().assets(), picture, fit](int width, int height) {
            return rasterisePicture(assets, picture, width, height, fit);
        };
    });
}

void Painter::box(const BoxStyle& style, Rect rect, const Finish& finish) {
    if (rect.empty()) return;
    // Any style value that changes the pixels must be in this list, or boxes that differ in it
    // would share a sprite.
    const auto key = RasterKey::of(style.top, style.bottom, style.radius, style.border, style.borderColor,
                                   style.lip, style.lipColor, style.gloss, style.shadow);
    drawRaster(key, rect, finish, true, [&] {
        return [style, scale = scale_](int width, int height) {
            return rasteriseBox(style, width, height, scale);
        };
    });
}

void Painter::text(std::string_view text, const TextStyle& style, Rect rect, const Finish& finish) {
    if (text.empty()) return;
    const auto key = RasterKey::of(text, style.size, style.color, style.fade, style.outline,
                                   style.outlineColor, style.drop, style.weight, style.align, style.wrap);
    // Ordered with anyThread false, because the job uses the same Fonts as textWidth and
    // caretOffset.
    drawRaster(key, rect, finish, false, [&] {
        // The view may dangle by the time the job runs, so the text is copied.
        return [this, kept = std::string(text), style](int width, int height) {
            return rasteriseText(tools_->fonts, kept, style, width, height, scale_);
        };
    });
}

void Painter::fill(Rect rect, Color color) {
    // The part is in the node's units here, not in raster pixels, so toPixels applies as it
    // stands.
    tools_->blits.push_back({nullptr, rect, state_.toPixels, faded(color, state_.opacity), state_.clip});
}

float Painter::textWidth(std::string_view line, const TextStyle& style) {
    // Measures with the face at its whole pixel size, so the width matches what is drawn: size 16
    // at scale 1.3 is measured at 21 pixels, and the result is divided by 1.3.
    const Fonts::Face face{style.weight, std::max(1, PixelRect::nearest(style.size * scale_))};
    return static_cast<float>(
               lineWidth(tools_->fonts, face, tools_->fonts.line(tools_->fonts.drawable(line)))) /
           scale_;
}

float Painter::caretOffset(std::string_view line, std::size_t characters, const TextStyle& style) {
    const Fonts::Face face{style.weight, std::max(1, PixelRect::nearest(style.size * scale_))};
    return static_cast<float>(
               caretX(tools_->fonts, face, tools_->fonts.line(tools_->fonts.drawable(line)), characters)) /
           scale_;
}

}  // namespace tallowby

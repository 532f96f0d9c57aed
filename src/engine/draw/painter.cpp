#include "engine/draw/painter.h"

#include "engine/app.h"
#include "engine/draw/blit_list.h"
#include "engine/draw/box_raster.h"
#include "engine/draw/key.h"
#include "engine/draw/picture_raster.h"
#include "engine/draw/text_raster.h"

namespace tallowby {
namespace {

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

}  // namespace

struct Painter::Tools {
    explicit Tools(SDL_Renderer* target) : renderer(target), sprites(target) {}

    SDL_Renderer* renderer;
    Fonts fonts;
    SpriteCache sprites;
    BlitList blits;
};

Painter::Painter(SDL_Renderer* renderer) : tools_(std::make_unique<Tools>(renderer)) {}

Painter::~Painter() = default;

void Painter::drawFrame(App& app) {
    const App::Scope scope(app);
    const Canvas& canvas = app.canvas();
    const DrawState screen{.toPixels = canvas.toPixels(), .clip = {{}, canvas.pixels()}};
    scale_ = canvas.scale();
    tools_->blits.begin(canvas.pixels());
    drawNode(app.scenes().scene(), screen);
    drawNode(app.scenes().persistent(), screen);
    tools_->blits.submit(tools_->renderer);
    tools_->sprites.endFrame(canvas.pixels());
}

void Painter::drawNode(const Node& node, DrawState state) {
    if (!node.isShown() || node.opacity() == 0) return;
    state.toPixels = state.toPixels * node.toParent();
    state.opacity *= node.opacity();
    state.greyed |= node.isGreyed();
    if (node.clipsChildren()) state.clip = state.clip.intersection(state.toPixels.bounds(node.localRect()));
    state_ = state;
    node.draw(*this);
    for (const Node* child : node.children()) drawNode(*child, state);
}

template <class Rasterise>
void Painter::drawRaster(std::uint64_t key, Rect rect, const Finish& finish, Rasterise rasterise) {
    const bool outOfSight = !rect.empty() && state_.toPixels.bounds(rect).intersection(state_.clip).empty();
    if (outOfSight || finish.fill <= 0) return;
    const int width = std::max(0, static_cast<int>(std::lround(rect.size.x * scale_)));
    const int height = std::max(0, static_cast<int>(std::lround(rect.size.y * scale_)));
    key = RasterKey::of(key, width, height, scale_, state_.greyed, keyOf(finish.vertexColors));

    const Sprite* sprite = tools_->sprites.find(key);
    if (!sprite) {
        // A failure is cached as an empty sprite, so that it is logged once and not every frame.
        Bitmap bitmap;
        app().attempt([&] { bitmap = rasterise(width, height).trimmed(); });
        if (finish.vertexColors) bitmap.multiply(*finish.vertexColors);
        if (state_.greyed) bitmap.grey();
        sprite = &tools_->sprites.add(key, bitmap);
    }
    if (!sprite->texture) return;

    Rect area = sprite->area;
    if (finish.fill < 1)
        area.size.x = std::clamp(std::round(width * finish.fill - area.origin.x), 0.f, area.size.x);
    const Affine& toPixels = state_.toPixels;
    const Vec2 centre = toPixels(rect.origin + area.centre() / scale_);
    const Vec2 size = area.size * Vec2{toPixels.xAxis.length(), toPixels.yAxis.length()} / scale_;
    tools_->blits.add({.sprite = sprite,
                       .columns = static_cast<int>(area.size.x),
                       .target = {centre - size * 0.5f, size},
                       .degrees = toDegrees(std::atan2(toPixels.xAxis.y, toPixels.xAxis.x)),
                       .mirrored = toPixels.determinant() < 0,
                       .color = faded(finish.tint, state_.opacity),
                       .clip = state_.clip});
}

void Painter::picture(const Picture& picture, Rect rect, Fit fit, const Finish& finish) {
    if (!picture || rect.size.x * scale_ < 1 || rect.size.y * scale_ < 1) return;
    drawRaster(RasterKey::of(picture.key(), fit), rect, finish, [&](int width, int height) {
        return rasterisePicture(platform().assets(), picture, width, height, fit);
    });
}

void Painter::box(const BoxStyle& style, Rect rect, const Finish& finish) {
    if (rect.empty()) return;
    const auto key = RasterKey::of(style.top, style.bottom, style.radius, style.border, style.borderColor,
                                   style.lip, style.lipColor, style.gloss, style.shadow);
    drawRaster(key, rect, finish,
               [&](int width, int height) { return rasteriseBox(style, width, height, scale_); });
}

void Painter::text(std::string_view text, const TextStyle& style, Rect rect, const Finish& finish) {
    if (text.empty()) return;
    const auto key = RasterKey::of(text, style.size, style.color, style.fade, style.outline,
                                   style.outlineColor, style.drop, style.weight, style.align, style.wrap);
    drawRaster(key, rect, finish, [&](int width, int height) {
        return rasteriseText(tools_->fonts, text, style, width, height, scale_);
    });
}

void Painter::fill(Rect rect, Color color) {
    tools_->blits.add(
        {.target = state_.toPixels.bounds(rect), .color = faded(color, state_.opacity), .clip = state_.clip});
}

float Painter::textWidth(std::string_view line, const TextStyle& style) {
    const Fonts::Face face{style.weight, std::max(1, static_cast<int>(std::lround(style.size * scale_)))};
    return static_cast<float>(tools_->fonts.width(face, tools_->fonts.drawable(line))) / scale_;
}

}  // namespace tallowby

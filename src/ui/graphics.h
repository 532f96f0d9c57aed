#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/node.h"
#include "ui/theme.h"

namespace tallowby {

/// A point of a graphic's mesh. Its position is a share of the graphic's size, with y upwards.
struct Vertex {
    Vec2 position;
    Color color = kWhite;
};

/// What panels, images and texts share.
class Graphic : public Node {
public:
    using Node::Node;

    void setTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    /// Shows only this share, from the left.
    void setFill(float share) { fill_ = share > 0 ? std::min(share, 1.f) : 0; }
    float fill() const { return fill_; }
    /// For light without detail: see Finish.
    void setHazy(bool hazy) { hazy_ = hazy; }

    /// Hands a fresh white mesh to the effect, and keeps the colours that it leaves there.
    void applyMeshEffect(const std::function<void(std::vector<Vertex>&)>& effect);
    void clearMeshEffect() { vertexColors_.reset(); }

protected:
    Finish finish() const { return {tint_, fill_, vertexColors_ ? &*vertexColors_ : nullptr, hazy_}; }

private:
    Color tint_ = kWhite;
    float fill_ = 1;
    bool hazy_ = false;
    std::optional<VertexColors> vertexColors_;
};

/// Each size is rasterised anew, so animate a panel's scale or fill rather than its size.
class Panel : public Graphic {
public:
    Panel(const Place& place, const BoxStyle& style = theme::kPanel) : Graphic(place), style_(style) {}

    void setStyle(const BoxStyle& style) { style_ = style; }
    void draw(Painter& painter) const override;

private:
    BoxStyle style_;
};

class Image : public Graphic {
public:
    Image(const Place& place, Picture picture = {}, Fit fit = Fit::Contain)
        : Graphic(place), picture_(std::move(picture)), fit_(fit) {}
    /// assets/art/<art>.svg
    Image(const Place& place, std::string art, Fit fit = Fit::Contain)
        : Image(place, Picture::art(std::move(art)), fit) {}

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture) { picture_ = std::move(picture); }

    void draw(Painter& painter) const override;
    std::string caption() const override { return picture_.name(); }

private:
    Picture picture_;
    Fit fit_;
};

class Text : public Graphic {
public:
    Text(const Place& place, std::string text, const TextStyle& style = theme::kLabel)
        : Graphic(place), text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void setNumber(long long number) { text_ = std::to_string(number); }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style) { style_ = style; }

    void draw(Painter& painter) const override;
    std::string caption() const override { return text_; }

private:
    std::string text_;
    TextStyle style_;
};

/// A plain upright rectangle of one colour.
class Shade : public Node {
public:
    Shade(const Place& place, Color color = theme::kShade) : Node(place), color_(color) {}

    void draw(Painter& painter) const override;

private:
    Color color_;
};

/// A track with a coloured bar that fills it.
class ProgressBar : public Panel {
public:
    ProgressBar(const Place& place, Color color = theme::kGreen);

    void setValue(float share) { bar_.setFill(share); }
    float value() const { return bar_.fill(); }
    std::string caption() const override;

private:
    Panel& bar_;
};

/// A picture that covers the whole parent, and keeps presses from what lies beneath.
Image& addBackdrop(Node& parent, std::string art = "ui/backdrop");

}  // namespace tallowby

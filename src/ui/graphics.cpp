/*
 * Draws panels, images and texts by handing their content, local rectangle and shared finish to
 * the painter, and builds a progress bar and a backdrop from them. A mesh effect runs once, when
 * applied; its colours are kept and reach later draws through the finish.
 */
#include "ui/graphics.h"

#include <fmt/core.h>

#include "engine/draw/painter.h"

namespace tallowby {

void Graphic::applyMeshEffect(const std::function<void(std::vector<Vertex>&)>& effect) {
    constexpr int kSide = VertexColors::kSide;
    std::vector<Vertex> mesh;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // Row 0 is the top one, at y = 1, and the last lies at y = 0.
            mesh.push_back(
                {Vec2{static_cast<float>(column), static_cast<float>(kSide - 1 - row)} / (kSide - 1)});
        }
    }
    effect(mesh);
    vertexColors_.emplace();
    // Moved positions are ignored, and at() throws if the effect left too few vertices.
    for (std::size_t i = 0; i < vertexColors_->points.size(); ++i)
        vertexColors_->points[i] = mesh.at(i).color;
}

void Panel::draw(Painter& painter) const {
    painter.box(style_, localRect(), finish());
}

void Image::draw(Painter& painter) const {
    painter.picture(picture_, localRect(), fit_, finish());
}

void Text::draw(Painter& painter) const {
    painter.text(text_, style_, localRect(), finish());
}

void Shade::draw(Painter& painter) const {
    painter.fill(localRect(), color_);
}

ProgressBar::ProgressBar(const Place& place, Color color)
    : Panel(place, theme::kBarTrack),
      bar_(add<Panel>({.size = {-6, -6}, .stretch = stretch::kBoth}, theme::barFill(color))) {
    // A graphic's fill starts at 1, so a new bar would otherwise show full.
    setValue(0);
}

std::string ProgressBar::caption() const {
    return fmt::format("{:.2f}", value());
}

Image& addBackdrop(Node& parent, std::string art) {
    Image& backdrop = parent.add<Image>(wholeParent(), std::move(art), Fit::Cover);
    backdrop.setBlocksPointer(true);
    return backdrop;
}

}  // namespace tallowby
